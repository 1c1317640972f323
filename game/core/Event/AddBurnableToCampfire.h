#pragma once
// Fuel put into the campfire by the player, a bot or a debug option. A new record per raise.
#include "packages/core/EventManager/GameEvent.h"
#include "game/core/Item/FuelID.h"

struct AddBurnableToCampfire : Ostrel::Core::GameEvent {
    FuelID id = {};

    explicit AddBurnableToCampfire(FuelID fuelID) : id(fuelID) {}
    AddBurnableToCampfire() = default;
};
