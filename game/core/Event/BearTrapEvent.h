#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct BearTrapEvent : Ostrel::Core::GameEvent {
    int BearTrap = 0;

    explicit BearTrapEvent(int _bearTrap) : BearTrap(_bearTrap) {}
};
