#pragma once

namespace engine {

// The window's drawable size in pixels (origin at the bottom left) and its density. Kept per
// application; the desktop build sets it from the window, tests set what they need.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);  // sizes below 1 become 1
    static void SetDpi(float dpi);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 160.0f;
};

}  // namespace engine
