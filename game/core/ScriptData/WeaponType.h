/*
 * Byte-sized enum of weapon kinds, expanded from one macro list whose explicit values start at
 * None, 0.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_WEAPON_TYPE_MEMBERS(X)                                                         \
    X(None, 0) X(Sword, 1) X(BaseballBat, 2) X(BearTrap, 3) X(GunTurret, 4) X(SpikeTrap, 5)

GAME_ENUM(WeaponType, std::uint8_t, GAME_WEAPON_TYPE_MEMBERS);

#undef GAME_WEAPON_TYPE_MEMBERS
