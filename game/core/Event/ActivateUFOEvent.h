#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct ActivateUFOEvent : Ostrel::Core::GameEvent {
    int daySpawnedUFO = 0;

    explicit ActivateUFOEvent(int day) : daySpawnedUFO(day) {}
};
