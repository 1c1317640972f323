#pragma once
#include "packages/core/Utils/DeviceType.h"

namespace Ostrel::Core {

class DeviceUtils {
public:
    // From the screen's size in pixels and its dots per inch. A screen that reports no density
    // (many desktops) counts as a phone.
    static DeviceType GetDeviceType(int width, int height, float dpi);

private:
    static float DeviceDiagonalSizeInInches(int width, int height, float dpi);
};

}  // namespace Ostrel::Core
