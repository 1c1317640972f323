#pragma once
// Rounds set when a gun is obtained.
#include "game/core/Item/GlobalItemID.h"

struct RawAmmoPack {
    ::GlobalItemID id{};   // a gun
    int amount = 0;
};
