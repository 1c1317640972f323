/*
 * Plain holder for the bush select-rate rows, with no logic.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/rawBushSelectRate.h"

class rawBushSelectRateData {
public:
    std::vector<rawBushSelectRate> rawBushSelectRates;
};
