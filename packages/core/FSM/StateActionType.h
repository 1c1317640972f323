/*
 * Names the moments at which FSM runs a state's actions.
 */
#pragma once
#include <cstdint>

namespace Ostrel::Core {

enum class StateActionType : std::int32_t {
    OnEnter = 1,
    OnExit = 2,
    OnUpdate = 3,
    OnFixUpdate = 4,
    OnDestroy = 5,
};

}  // namespace Ostrel::Core
