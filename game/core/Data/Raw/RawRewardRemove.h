/*
 * Has the same fields as RawRewardInter but is a distinct type.
 */
#pragma once
#include "game/core/ScriptData/RewardType.h"

struct RawRewardRemove {
    int id = 0;
    ::RewardType RewardType{};
    int Award = 0;
};
