#pragma once
#include "game/core/Item/FoodID.h"

struct RawFood {
    ::FoodID FoodID{};
    float HungryPoint = 0.0f;   // hunger restored
    bool CanCook = false;
    ::FoodID CookedProduct{};   // what cooking makes
    float HarmfulHP = 0.0f;     // health lost by eating it raw
};
