/*
 * Holds the AIWeapon rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/AIWeapon.h"

class AIWeaponData {
public:
    std::vector<AIWeapon> aIWeapons;
};
