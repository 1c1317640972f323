/*
 * Builds ContructionID and its name table from one list. Conversion goes by name: Bed_1 is 0 here
 * but 49 in GlobalItemID.
 */
#pragma once
// The placeable constructions.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_CONTRUCTION_ID_MEMBERS(X)                                                             \
    X(Bed_1, 0) X(Bed_2, 1) X(Bed_3, 2) X(Bed_4, 3) X(Bed_5, 4) X(Sun_Dial, 5) X(Farm_Plot, 6)     \
    X(Bear_Trap, 7) X(Torch, 8) X(Pig_Cage, 9) X(Boost_Pad, 10) X(Ammo_Crate, 11) X(Oil_Drill, 12) \
    X(None, 13)

GAME_ENUM(ContructionID, std::uint8_t, GAME_CONTRUCTION_ID_MEMBERS);

#undef GAME_CONTRUCTION_ID_MEMBERS
