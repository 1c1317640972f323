/*
 * Byte-sized enum of vehicle kinds, generated from a macro list of names and explicit values, with
 * None as 0.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_VEHICLE_TYPE_MEMBERS(X)                                                            \
    X(None, 0) X(FlyingCarpet, 1) X(CandyCar, 2) X(MagicBroom, 3) X(BlackDragon, 4) X(Tiger, 5) \
    X(ThunderDragon, 6)

GAME_ENUM(VehicleType, std::uint8_t, GAME_VEHICLE_TYPE_MEMBERS);

#undef GAME_VEHICLE_TYPE_MEMBERS
