/*
 * Holds the RawChestRewards rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawChestRewards.h"

class RawChestRewardsData {
public:
    std::vector<RawChestRewards> rawChestRewardss;
};
