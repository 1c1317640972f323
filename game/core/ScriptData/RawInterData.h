/*
 * Holds the RawInter rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawInter.h"

class RawInterData {
public:
    std::vector<RawInter> rawInters;
};
