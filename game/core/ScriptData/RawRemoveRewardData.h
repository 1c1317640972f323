/*
 * Holds the RawRemoveReward rows, a separate row type from RawRewardRemove, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawRemoveReward.h"

class RawRemoveRewardData {
public:
    std::vector<RawRemoveReward> rawRemoveRewards;
};
