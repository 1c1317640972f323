#pragma once
// A tile of the ad-break panel's ladder of ten rewarded videos.
#include "game/core/Item/GlobalItemID.h"

struct RawRemoveReward {
    int id = 0;                      // tile index
    ::GlobalItemID GlobalItemID{};
    int Qty = 0;
};
