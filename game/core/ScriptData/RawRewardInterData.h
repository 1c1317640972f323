#pragma once
// Nothing holds or reads it.
#include <vector>

#include "game/core/Data/Raw/RawRewardInter.h"

class RawRewardInterData {
public:
    std::vector<RawRewardInter> rawRewardInters;
};
