/*
 * Finds a vehicle row by linear scan; the pointer leads into rawVehicles.
 */
#include "game/core/ScriptData/RawVehicleData.h"

const RawVehicle* RawVehicleData::GetVehicleData(VehicleType vehicleType) const {
    for (const auto& row : rawVehicles)
        if (row.VehicleType == vehicleType) return &row;
    return nullptr;
}
