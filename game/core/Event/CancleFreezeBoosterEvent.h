#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct CancleFreezeBoosterEvent : Ostrel::Core::GameEvent {
    CancleFreezeBoosterEvent() = default;
};
