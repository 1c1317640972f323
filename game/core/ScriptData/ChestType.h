/*
 * Lists three chest grades; zero is Common, as there is no None.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_CHEST_TYPE_MEMBERS(X)       \
    X(Common, 0) X(Good, 1) X(Legend, 2)

GAME_ENUM(ChestType, std::uint8_t, GAME_CHEST_TYPE_MEMBERS);

#undef GAME_CHEST_TYPE_MEMBERS
