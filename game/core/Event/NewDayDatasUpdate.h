#pragma once
// The clock set the day; the in-game event controller picks the day's weather and special event.
#include "packages/core/EventManager/GameEvent.h"

struct NewDayDatasUpdate : Ostrel::Core::GameEvent {
    int currentDay = 0;

    explicit NewDayDatasUpdate(int newDay) : currentDay(newDay) {}
};
