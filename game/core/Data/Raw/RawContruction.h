#pragma once
#include <string>

#include "game/core/Item/ProductID.h"

struct RawContruction {
    ::ProductID ProductID{};
    std::string Description;
    int MaxQty = 0;                // most that may be crafted
    int Damage = 0;
    int Hp = 0;
    int LightArea = 0;
    int DayIncrementBonus = 0;     // extra days per day change while placed
    int RefreshIntervalInDay = 0;  // days between two productions
    int Cup = 0;                   // cups on the first craft
};
