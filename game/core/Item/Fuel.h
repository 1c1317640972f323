#pragma once
#include "game/core/Item/FuelID.h"
#include "game/core/Item/Item.h"

class Fuel : public Item {
public:
    float heatAmount = 0;  // authored, not read: the fuel table gives the heat
    FuelID fuelID = FuelID::None;

    void OnDisable() override;
    void ItemReturnPool() override;
    void UseItem() override {}
};
