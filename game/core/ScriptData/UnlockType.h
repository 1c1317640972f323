#pragma once
// How an outfit, pet, vehicle or chest is obtained.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_UNLOCK_TYPE_MEMBERS(X)              \
    X(None, 0) X(Free, 1) X(Gold, 2) X(Video, 3)

GAME_ENUM(UnlockType, std::uint8_t, GAME_UNLOCK_TYPE_MEMBERS);

#undef GAME_UNLOCK_TYPE_MEMBERS
