#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct UseFreezeBoosterEvent : Ostrel::Core::GameEvent {
    UseFreezeBoosterEvent() = default;
};
