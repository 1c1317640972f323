#pragma once
// The campfire level a tree, bush or guard zone belongs to.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_LEVEL_CAMPFIRE_MEMBERS(X) \
    X(Level_0, 0) X(Level_1, 1) X(Level_2, 2) X(Level_3, 3) X(Level_4, 4) X(Level_5, 5) X(Level_6, 6) X(None, 7)
GAME_ENUM(LevelCampfire, std::uint8_t, GAME_LEVEL_CAMPFIRE_MEMBERS);
#undef GAME_LEVEL_CAMPFIRE_MEMBERS
