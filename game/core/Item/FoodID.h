#pragma once
// Food; `None` comes first, so template lists start at `Apple`.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_FOOD_ID_MEMBERS(X)                                                                 \
    X(None, 0) X(Apple, 1) X(Berry, 2) X(Carrot, 3) X(Morsel, 4) X(CookedMorsel, 5) X(Steak, 6) \
    X(CookedSteak, 7)

GAME_ENUM(FoodID, std::uint8_t, GAME_FOOD_ID_MEMBERS);

#undef GAME_FOOD_ID_MEMBERS
