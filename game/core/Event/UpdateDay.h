#pragma once
// The day number the clock set.
#include "packages/core/EventManager/GameEvent.h"

struct UpdateDay : Ostrel::Core::GameEvent {
    int day = 0;

    explicit UpdateDay(int newDay) : day(newDay) {}
};
