/*
 * Describes one pet: its rarity, how it is unlocked, its price and its attack and health bonuses.
 */
#pragma once
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/RarityType.h"
#include "game/core/ScriptData/UnlockType.h"

struct RawPet {
    ::PetType PetType{};
    ::RarityType RarityType{};
    ::UnlockType UnlockType{};
    int Price = 0;               // rewarded videos
    float AtkBonus = 0.0f;
    float HpBonus = 0.0f;
    int Cup = 0;
};
