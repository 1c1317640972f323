/*
 * Lists the reward kinds, None at 0; Gold and LotsOfGold are separate values.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_REWARD_TYPE_MEMBERS(X)                  \
    X(None, 0) X(Gold, 1) X(LotsOfGold, 2) X(Gem, 3)

GAME_ENUM(RewardType, std::uint8_t, GAME_REWARD_TYPE_MEMBERS);

#undef GAME_REWARD_TYPE_MEMBERS
