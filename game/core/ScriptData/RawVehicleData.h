#pragma once
#include <vector>

#include "game/core/Data/Raw/RawVehicle.h"
#include "game/core/ScriptData/VehicleType.h"

class RawVehicleData {
public:
    std::vector<RawVehicle> rawVehicles;

    // The first row of that key in table order; null when there is none.
    const RawVehicle* GetVehicleData(VehicleType vehicleType) const;
};
