#pragma once
// Nothing holds or reads it.
#include <vector>

#include "game/core/Data/Raw/RawRewardRemove.h"

class RawRewardRemoveData {
public:
    std::vector<RawRewardRemove> rawRewardRemoves;
};
