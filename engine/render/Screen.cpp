/*
 * Reads and writes the screen size and density held by the current RenderWorld, or one
 * process-wide record when there is no world. The two stores are separate: a value set without a
 * world stays in the fallback and is not carried over here once a world exists.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
struct Fallback {
    int w = Screen::kDefaultWidth, h = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};
Fallback& NoApp() {
    static Fallback f;
    return f;
}
}  // namespace

int Screen::width() {
    auto* w = RenderWorld::Current();
    return w ? w->screenWidth : NoApp().w;
}
int Screen::height() {
    auto* w = RenderWorld::Current();
    return w ? w->screenHeight : NoApp().h;
}
float Screen::dpi() {
    auto* w = RenderWorld::Current();
    return w ? w->screenDpi : NoApp().dpi;
}
void Screen::SetResolution(int width, int height) {
    // Clamping comes before the store is chosen, so both follow the same rule: SetResolution(0,
    // -5) stores 1 by 1.
    width = std::max(1, width);
    height = std::max(1, height);
    if (auto* w = RenderWorld::Current()) {
        w->screenWidth = width;
        w->screenHeight = height;
    } else {
        NoApp().w = width;
        NoApp().h = height;
    }
}
void Screen::SetDpi(float dpi) {
    if (auto* w = RenderWorld::Current())
        w->screenDpi = dpi;
    else
        NoApp().dpi = dpi;
}

}  // namespace engine
