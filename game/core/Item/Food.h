#pragma once
#include "game/core/Item/FoodID.h"
#include "game/core/Item/Item.h"

class Food : public Item {
public:
    FoodID foodID = FoodID::None;
    // Authored but not read: the food table gives them.
    float HealAmount = 0;
    float HarmfullAmount = 0;
    bool isRaw = false;

    void ItemReturnPool() override;
    void UseItem() override {}
    void ReportItemForRespawner();
};
