/*
 * Calls a screen a tablet only when it is both squat, with its long side under 1.6 times the short
 * one, and over 6.5 inches across.
 */
#include "packages/core/Utils/DeviceUtils.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Core {

float DeviceUtils::DeviceDiagonalSizeInInches(int width, int height, float dpi) {
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

DeviceType DeviceUtils::GetDeviceType(int width, int height, float dpi) {
    const int shortSide = std::min(width, height);
    // Written as a negation so that a NaN dpi is caught too; the divisions below need both values
    // above zero.
    if (!(dpi > 0) || shortSide <= 0) return DeviceType::Phone;
    const float ratio = static_cast<float>(std::max(width, height)) / static_cast<float>(shortSide);
    // 2048 x 1536 at 264 dpi has ratio 1.33 and diagonal 2560 / 264 = 9.7 inches: a tablet.
    if (ratio < 1.6f && DeviceDiagonalSizeInInches(width, height, dpi) > 6.5f) return DeviceType::Tablet;
    return DeviceType::Phone;
}

}  // namespace Ostrel::Core
