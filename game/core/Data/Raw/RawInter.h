#pragma once
// A reward tile of the ad-break panel.
#include "game/core/Item/GlobalItemID.h"

struct RawInter {
    int id = 0;                      // tile index
    ::GlobalItemID GlobalItemID{};
    int RewardQty = 0;
};
