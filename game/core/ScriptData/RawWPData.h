/*
 * Holds the RawWP rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawWP.h"

class RawWPData {
public:
    std::vector<RawWP> rawWPs;
};
