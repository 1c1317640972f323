/*
 * Two device classes with fixed 32-bit values; a zero-initialised variable reads as Phone.
 */
#pragma once
#include <cstdint>

namespace Ostrel::Core {

enum class DeviceType : std::int32_t {
    Phone = 0,
    Tablet = 1,
};

}  // namespace Ostrel::Core
