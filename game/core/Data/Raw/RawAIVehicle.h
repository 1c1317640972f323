/*
 * Pairs a vehicle type with its draw weight; validation refuses negatives.
 */
#pragma once
#include "game/core/ScriptData/VehicleType.h"

struct RawAIVehicle {
    ::VehicleType VehicleType{};
    int Rate = 0;
};
