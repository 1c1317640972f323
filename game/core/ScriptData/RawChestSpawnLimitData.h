/*
 * Holds the RawChestSpawnLimit rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawChestSpawnLimit.h"

class RawChestSpawnLimitData {
public:
    std::vector<RawChestSpawnLimit> rawChestSpawnLimits;
};
