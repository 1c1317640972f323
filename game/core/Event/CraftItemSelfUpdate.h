#pragma once
// Raised once when a run starts, with the saved day: placed constructions refresh their daily state.
#include "packages/core/EventManager/GameEvent.h"

struct CraftItemSelfUpdate : Ostrel::Core::GameEvent {
    int day = 0;

    explicit CraftItemSelfUpdate(int day) : day(day) {}
};
