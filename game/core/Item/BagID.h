/*
 * Builds BagID and its name table; conversion goes by name, as Pouch_I is 0 here but 37 in
 * GlobalItemID.
 */
#pragma once
// Pouches and backpacks.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_BAG_ID_MEMBERS(X)                                                                 \
    X(Pouch_I, 0) X(Pouch_II, 1) X(Pouch_III, 2) X(Backpack_I, 3) X(Backpack_II, 4) X(None, 5)

GAME_ENUM(BagID, std::uint8_t, GAME_BAG_ID_MEMBERS);

#undef GAME_BAG_ID_MEMBERS
