#pragma once
// A shield item. Its hit points come from the weapon table; `BonusHp` is authored only.
#include "game/core/Item/Item.h"

class Shield : public Item {
public:
    float BonusHp = 0;

    void UseItem() override {}
};
