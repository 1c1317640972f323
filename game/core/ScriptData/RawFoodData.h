/*
 * Holds the RawFood rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawFood.h"

class RawFoodData {
public:
    std::vector<RawFood> rawFoods;
};
