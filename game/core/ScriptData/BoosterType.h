/*
 * Lists three boosters from 0 with no None member, so a zeroed value reads as SpeedBooster.
 */
#pragma once
// Timed boosters granted by rewarded videos.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_BOOSTER_TYPE_MEMBERS(X)                              \
    X(SpeedBooster, 0) X(HungerBooster, 1) X(ExtraWoodBooster, 2)

GAME_ENUM(BoosterType, std::uint8_t, GAME_BOOSTER_TYPE_MEMBERS);

#undef GAME_BOOSTER_TYPE_MEMBERS
