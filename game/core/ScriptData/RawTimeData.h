/*
 * Holds the RawTime rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawTime.h"

class RawTimeData {
public:
    std::vector<RawTime> rawTimes;
};
