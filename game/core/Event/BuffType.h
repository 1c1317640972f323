#pragma once
// Timed buffs that show an icon and a countdown.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_BUFF_TYPE_MEMBERS(X) \
    X(SpeedBuff, 0)

GAME_ENUM(BuffType, std::uint8_t, GAME_BUFF_TYPE_MEMBERS);

#undef GAME_BUFF_TYPE_MEMBERS
