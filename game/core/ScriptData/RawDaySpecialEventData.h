/*
 * Holds the RawDaySpecialEvent rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawDaySpecialEvent.h"

class RawDaySpecialEventData {
public:
    std::vector<RawDaySpecialEvent> rawDaySpecialEvents;
};
