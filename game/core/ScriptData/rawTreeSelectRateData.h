/*
 * Plain holder for the tree select-rate rows, with no logic.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/rawTreeSelectRate.h"

class rawTreeSelectRateData {
public:
    std::vector<rawTreeSelectRate> rawTreeSelectRates;
};
