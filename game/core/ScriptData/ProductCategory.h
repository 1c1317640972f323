/*
 * Lists three product categories; zero is Crafting, as there is no None.
 */
#pragma once
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_PRODUCT_CATEGORY_MEMBERS(X)  \
    X(Crafting, 0) X(Weapon, 1) X(Bag, 2)

GAME_ENUM(ProductCategory, std::uint8_t, GAME_PRODUCT_CATEGORY_MEMBERS);

#undef GAME_PRODUCT_CATEGORY_MEMBERS
