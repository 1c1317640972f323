#pragma once
// Stat raised by a level-up buff.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_BUFF_STATS_TYPE_MEMBERS(X)                    \
    X(None, 0) X(Atk, 1) X(Hp, 2) X(Speed, 3) X(Hunger, 4)

GAME_ENUM(BuffStatsType, std::uint8_t, GAME_BUFF_STATS_TYPE_MEMBERS);

#undef GAME_BUFF_STATS_TYPE_MEMBERS
