/*
 * Life stages of a process; Start sets STARTED from any of them.
 */
#pragma once
#include <cstdint>

namespace Ostrel::Core {

enum class ProcessState : std::int32_t {
    CREATED = 0,
    STARTED = 1,
    TERMINATED = 2,
    CANCELLED = 3,
};

}  // namespace Ostrel::Core
