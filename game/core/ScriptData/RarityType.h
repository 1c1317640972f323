/*
 * Lists seven rarities from 0; Legend is 3 here but 2 in ChestType, so the numbers don't
 * interchange.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_RARITY_TYPE_MEMBERS(X)                                                            \
    X(Common, 0) X(Rare, 1) X(Epic, 2) X(Legend, 3) X(Mythic, 4) X(DrubbleGod, 5) X(Secret, 6)

GAME_ENUM(RarityType, std::uint8_t, GAME_RARITY_TYPE_MEMBERS);

#undef GAME_RARITY_TYPE_MEMBERS
