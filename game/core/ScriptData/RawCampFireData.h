/*
 * Holds the RawCampFire rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawCampFire.h"

class RawCampFireData {
public:
    std::vector<RawCampFire> rawCampFires;
};
