#pragma once
// A weapon lying in the world, and the model a body shows in its hand (matched by `weaponID`).
#include "game/core/Item/Item.h"
#include "game/core/Item/WeaponID.h"

class Weapon : public Item {
public:
    WeaponID weaponID = WeaponID::None;

    void UseItem() override {}
};
