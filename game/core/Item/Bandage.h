/*
 * A world item whose GlobalItemID stays None until set.
 */
#pragma once
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/Item.h"

class Bandage : public Item {
public:
    GlobalItemID itemID = GlobalItemID::None;
};
