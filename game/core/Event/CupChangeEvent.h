#pragma once
// The saved profile keeps one and sets `Cup` before each AddCupEvent, but never raises it.
#include "packages/core/EventManager/GameEvent.h"

struct CupChangeEvent : Ostrel::Core::GameEvent {
    int Cup = 0;

    explicit CupChangeEvent(int _cup) : Cup(_cup) {}
    CupChangeEvent() = default;
};
