/*
 * Holds the RawAmmoCrate rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawAmmoCrate.h"

class RawAmmoCrateData {
public:
    std::vector<RawAmmoCrate> rawAmmoCrates;
};
