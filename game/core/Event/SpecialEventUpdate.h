#pragma once
// The day's special event and cultist pack, for the clock to schedule.
#include "packages/core/EventManager/GameEvent.h"
#include "game/core/ScriptData/SpecialEvent.h"

struct SpecialEventUpdate : Ostrel::Core::GameEvent {
    SpecialEvent specialEventType = {};
    int cultistPackId = 0;

    SpecialEventUpdate(SpecialEvent specialEvent,
                       int cultistPackId)
        : specialEventType(specialEvent),
          cultistPackId(cultistPackId) {}
};
