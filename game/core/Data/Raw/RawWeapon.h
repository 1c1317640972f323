/*
 * Describes one weapon type's rarity, unlocking, stun and knockback; RawWP holds damage and attack
 * speed by WeaponID.
 */
#pragma once
#include "game/core/ScriptData/RarityType.h"
#include "game/core/ScriptData/UnlockType.h"
#include "game/core/ScriptData/WeaponType.h"

struct RawWeapon {
    ::WeaponType WeaponType{};
    ::RarityType RarityType{};
    ::UnlockType UnlockType{};
    int Price = 0;
    float Stun = 0.0f;
    int KnockBack = 0;
};
