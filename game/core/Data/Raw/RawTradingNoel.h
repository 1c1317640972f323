#pragma once
// A Christmas trade offer.
#include <string>

#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"

struct RawTradingNoel {
    int Slot = 0;             // offer slot 1 to 8
    ::GlobalItemID Id{};      // the item offered
    std::string ProductName;
    ::ItemType itemType{};
    int ProductQty = 0;       // how many are given
    int RequiredBall = 0;     // Christmas balls paid
    int Rate = 0;             // draw weight within the slot
};
