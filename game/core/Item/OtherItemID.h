/*
 * Builds OtherItemID and its name table. Flashlights are also in FlashLightID under other numbers:
 * FlashLight_1 is 2 here, 0 there.
 */
#pragma once
// Key, bandage, flashlights and ammunition.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_OTHER_ITEM_ID_MEMBERS(X)                                                \
    X(Key, 0) X(Bandage, 1) X(FlashLight_1, 2) X(FlashLight_2, 3) X(FlashLight_3, 4) \
    X(Energy_Ammo, 5) X(ShotGun_Ammo, 6) X(Revolver_Ammo, 7) X(None, 8)

GAME_ENUM(OtherItemID, std::uint8_t, GAME_OTHER_ITEM_ID_MEMBERS);

#undef GAME_OTHER_ITEM_ID_MEMBERS
