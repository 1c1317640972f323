/*
 * Holds the RawAIOutfit rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawAIOutfit.h"

class RawAIOutfitData {
public:
    std::vector<RawAIOutfit> rawAIOutfits;
};
