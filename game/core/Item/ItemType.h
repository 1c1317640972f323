#pragma once
// Family of an inventory entry or a world item. Four bytes, unlike the item identifiers.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_ITEM_TYPE_MEMBERS(X)                                                                   \
    X(Weapon, 0) X(Food, 1) X(Fuel, 2) X(Trading, 3) X(Bag, 4) X(Other, 5) X(Product, 6) X(None, 7)

GAME_ENUM(ItemType, std::int32_t, GAME_ITEM_TYPE_MEMBERS);

#undef GAME_ITEM_TYPE_MEMBERS
