/*
 * Assigns a day its special event and the ids that go with it.
 */
#pragma once
#include "game/core/ScriptData/SpecialEvent.h"

struct RawDaySpecialEvent {
    int Day = 0;
    ::SpecialEvent SpecialEvent{};
    int CultistPackId = 0;
    int AlienShipId = 0;
};
