#pragma once
// The debug option that makes the clock jump to the next day.
#include "packages/core/EventManager/GameEvent.h"

struct DebugSkipDay : Ostrel::Core::GameEvent {
    DebugSkipDay() = default;
};
