/*
 * Lists the ammunition kinds; None is 6, not 0, so a zeroed value reads as Revolver_Ammo.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_AMMO_TYPE_MEMBERS(X)                                                                    \
    X(Revolver_Ammo, 0) X(Shotgun_Ammo, 1) X(Crossbow_Ammo, 2) X(RayGun_Ammo, 3) X(SnowBall_Ammo, 4) \
    X(FrozenShuriken_Ammo, 5) X(None, 6)

GAME_ENUM(AmmoType, std::uint8_t, GAME_AMMO_TYPE_MEMBERS);

#undef GAME_AMMO_TYPE_MEMBERS
