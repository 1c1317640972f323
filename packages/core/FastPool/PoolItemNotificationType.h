#pragma once
#include <cstdint>

namespace Ostrel::Core {

// How a pooled object hears that it was taken or returned.
enum class PoolItemNotificationType : std::int32_t {
    None = 0,
    Interface = 1,
    SendMessage = 2,
    BroadcastMessage = 3,
};

}  // namespace Ostrel::Core
