#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct ShieldEvent : Ostrel::Core::GameEvent {
    int Shield = 0;

    explicit ShieldEvent(int _shield) : Shield(_shield) {}
};
