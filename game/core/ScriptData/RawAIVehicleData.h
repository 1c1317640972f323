#pragma once
// Held and never read.
#include <vector>

#include "game/core/Data/Raw/RawAIVehicle.h"

class RawAIVehicleData {
public:
    std::vector<RawAIVehicle> rawAIVehicles;
};
