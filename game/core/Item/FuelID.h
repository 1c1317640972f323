#pragma once
// Campfire fuel. `OilBarrel` has no GlobalItemID member: it never enters the inventory.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_FUEL_ID_MEMBERS(X)                                                 \
    X(Log, 0) X(OldChair, 1) X(Coal, 2) X(GasCan, 3) X(OilBarrel, 4) X(None, 5)

GAME_ENUM(FuelID, std::uint8_t, GAME_FUEL_ID_MEMBERS);

#undef GAME_FUEL_ID_MEMBERS
