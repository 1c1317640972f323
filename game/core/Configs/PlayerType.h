#pragma once
// Body models: 0 the boy's body, 1 the girl's; the others serve the costume outfits.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_PLAYER_TYPE_MEMBERS(X)                                          \
    X(Boy, 0) X(Girl, 1) X(Armored, 2) X(Robot, 3) X(Ghost, 4) X(Snowman, 5)

GAME_ENUM(PlayerType, std::uint8_t, GAME_PLAYER_TYPE_MEMBERS);

#undef GAME_PLAYER_TYPE_MEMBERS
