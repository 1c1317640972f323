/*
 * Holds the RawFuel rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawFuel.h"

class RawFuelData {
public:
    std::vector<RawFuel> rawFuels;
};
