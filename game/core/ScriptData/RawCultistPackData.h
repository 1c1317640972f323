/*
 * Holds the RawCultistPack rows as a plain list; unlike RawAlienPackData, it has no lookup by id.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawCultistPack.h"

class RawCultistPackData {
public:
    std::vector<RawCultistPack> rawCultistPacks;
};
