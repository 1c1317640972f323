#pragma once
// Facts about the device that the outside SDKs report: screen size and density, region.
// The desktop build sets the screen from its window; tests set what they need.
#include <string>

namespace engine {

class DeviceInfo {
public:
    // Screen in pixels.
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);  // sizes below 1 become 1
    // Pixels per density-independent unit (dpi / 160), as set: a device may report 0.
    static float screenDensity();
    static void SetScreenDensity(float density);

    // Two-letter region, upper case ("US"): the setting when given, else the region of LANG
    // ("de_DE.UTF-8" gives "DE"); empty when neither names one.
    static std::string countryCode();
    static void SetCountryCode(std::string code);

    // Back to the defaults (tests).
    static void Reset();

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

}  // namespace engine
