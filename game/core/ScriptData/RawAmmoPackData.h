/*
 * Holds the RawAmmoPack rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawAmmoPack.h"

class RawAmmoPackData {
public:
    std::vector<RawAmmoPack> rawAmmoPacks;
};
