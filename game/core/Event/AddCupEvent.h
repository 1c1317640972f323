#pragma once
// The player's cup count changed. Reused: the saved profile keeps one and raises it again.
#include "packages/core/EventManager/GameEvent.h"

struct AddCupEvent : Ostrel::Core::GameEvent {
    AddCupEvent() = default;
};
