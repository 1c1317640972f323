#pragma once
// One item a chest type can give, with the roll values it owns.
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/ScriptData/ChestType.h"

struct RawChestRewards {
    ::ChestType ChestType{};
    int MaxRewardQty = 0;
    ::ItemType ItemType{};
    ::GlobalItemID GlobalItemID{};
    int Rate = 0;
    int MinRateValue = 0;            // inclusive
    int MaxRateValue = 0;            // inclusive
};
