#pragma once
#include "game/core/Item/GlobalItemID.h"

struct RawBag {
    ::GlobalItemID BagID{};   // 37 to 41
    int SlotNumber = 0;       // inventory slots the bag gives
    int Cup = 0;              // cups granted the first time the bag is owned
};
