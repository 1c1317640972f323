#pragma once
// Nothing holds or reads it.
#include <vector>

#include "game/core/Data/Raw/RawWeapon.h"

class RawWeaponData {
public:
    std::vector<RawWeapon> rawWeapons;
};
