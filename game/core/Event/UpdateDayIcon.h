#pragma once
// True when the day phase begins, false when the night phase begins.
#include "packages/core/EventManager/GameEvent.h"

struct UpdateDayIcon : Ostrel::Core::GameEvent {
    bool isItDay = false;

    explicit UpdateDayIcon(bool newStatus) : isItDay(newStatus) {}
};
