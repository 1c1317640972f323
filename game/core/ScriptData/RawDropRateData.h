/*
 * Holds the RawDropRate rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawDropRate.h"

class RawDropRateData {
public:
    std::vector<RawDropRate> rawDropRates;
};
