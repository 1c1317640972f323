/*
 * Describes one vehicle: its rarity, how it is unlocked, its price and the speed, attack and
 * health bonuses it brings.
 */
#pragma once
#include "game/core/ScriptData/RarityType.h"
#include "game/core/ScriptData/UnlockType.h"
#include "game/core/ScriptData/VehicleType.h"

struct RawVehicle {
    ::VehicleType VehicleType{};
    ::RarityType RarityType{};
    ::UnlockType UnlockType{};
    int Price = 0;                 // rewarded videos
    float SpeedBonus = 0.0f;
    float AtkBonus = 0.0f;
    float HpBonus = 0.0f;
    int Cup = 0;
};
