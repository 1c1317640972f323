#pragma once
// A weapon model: a hand model of a body, or a weapon lying in the world.
#include "game/core/Item/Item.h"
#include "game/core/Item/WeaponID.h"

class Weapon : public Item {
public:
    WeaponID weaponID = WeaponID::None;
};
