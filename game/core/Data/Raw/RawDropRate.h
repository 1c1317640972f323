#pragma once
// A row drops when its `Rate` is at least the death roll (0 to 99).
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/ScriptData/EnemyID.h"

struct RawDropRate {
    ::EnemyID EnemyID{};
    ::GlobalItemID ItemID{};
    ::ItemType ItemType{};
    int Rate = 0;
};
