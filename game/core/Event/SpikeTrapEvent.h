#pragma once
// Declared for the bus; never made.
#include "packages/core/EventManager/GameEvent.h"

struct SpikeTrapEvent : Ostrel::Core::GameEvent {
    int SpikeTrap = 0;

    explicit SpikeTrapEvent(int _spikeTrap) : SpikeTrap(_spikeTrap) {}
};
