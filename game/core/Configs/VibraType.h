/*
 * Byte-sized keys under which VibrationData stores its haptic patterns.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_VIBRA_TYPE_MEMBERS(X) \
    X(all, 0) X(win, 1)

GAME_ENUM(VibraType, std::uint8_t, GAME_VIBRA_TYPE_MEMBERS);

#undef GAME_VIBRA_TYPE_MEMBERS
