#pragma once
// The kinds of lost children.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_KID_TYPE_MEMBERS(X) X(Dino, 0) X(Koala, 1) X(Kraken, 2) X(Squid, 3) X(None, 4)
GAME_ENUM(KidType, std::uint8_t, GAME_KID_TYPE_MEMBERS);
#undef GAME_KID_TYPE_MEMBERS
