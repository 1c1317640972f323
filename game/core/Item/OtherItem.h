#pragma once
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/Item.h"

// Keys, bandages, ammunition pick-ups and flashlights.
class OtherItem : public Item {
public:
    GlobalItemID ItemID = GlobalItemID::None;
};
