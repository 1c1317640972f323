#pragma once
// The flashlights; there is no `None`.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_FLASH_LIGHT_ID_MEMBERS(X)                       \
    X(FlashLight_1, 0) X(FlashLight_2, 1) X(FlashLight_3, 2)

GAME_ENUM(FlashLightID, std::uint8_t, GAME_FLASH_LIGHT_ID_MEMBERS);

#undef GAME_FLASH_LIGHT_ID_MEMBERS
