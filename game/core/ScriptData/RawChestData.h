/*
 * Holds the RawChest rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawChest.h"

class RawChestData {
public:
    std::vector<RawChest> rawChests;
};
