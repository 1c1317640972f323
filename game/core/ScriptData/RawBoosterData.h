/*
 * Holds the RawBooster rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawBooster.h"

class RawBoosterData {
public:
    std::vector<RawBooster> rawBoosters;
};
