#pragma once
#include "game/core/Item/FuelID.h"

struct RawFuel {
    ::FuelID FuelID{};
    int HeatAmount = 0;  // fuel added to the campfire
};
