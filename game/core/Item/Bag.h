/*
 * A world item identified by a GlobalItemID, None until set.
 */
#pragma once
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/Item.h"

class Bag : public Item {
public:
    GlobalItemID itemID = GlobalItemID::None;
};
