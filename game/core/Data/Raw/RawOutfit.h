/*
 * Describes one character outfit: how it is unlocked and what bonuses it brings.
 */
#pragma once
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/RarityType.h"
#include "game/core/ScriptData/UnlockType.h"

struct RawOutfit {
    ::CharacterType CharacterType{};
    ::UnlockType UnlockType{};
    int Price = 0;                     // rewarded videos
    int Cup = 0;
    ::RarityType RarityType{};
    float AtkBonus = 0.0f;
    // A whole number here, while RawPet and RawVehicle hold it as a float.
    int HpBonus = 0;
};
