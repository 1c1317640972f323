#pragma once
// The clock's hour and minute, rounded to whole numbers.
#include "packages/core/EventManager/GameEvent.h"

struct UpdateTime : Ostrel::Core::GameEvent {
    int hour = 0;
    int minute = 0;

    UpdateTime(int newHour, int newMinute) : hour(newHour), minute(newMinute) {}
};
