/*
 * Holds one reward entry: its id, reward type and amount.
 */
#pragma once
#include "game/core/ScriptData/RewardType.h"

struct RawRewardInter {
    int id = 0;
    ::RewardType RewardType{};
    int Award = 0;
};
