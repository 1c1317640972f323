/*
 * Lists four stat icons; Atk is 0 here but 1 in BuffStatsType.
 */
#pragma once
// Stat icons.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_ICON_TYPE_MEMBERS(X)               \
    X(Atk, 0) X(Hp, 1) X(Speed, 2) X(Energy, 3)

GAME_ENUM(IconType, std::uint8_t, GAME_ICON_TYPE_MEMBERS);

#undef GAME_ICON_TYPE_MEMBERS
