/*
 * Lists each sound name with an explicit number in one macro, then hands the list to GAME_ENUM to
 * make SoundType over a single unsigned byte.
 */
#pragma once
// The named one-shot sounds.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

namespace Tarnwick {
// The numbers run from 0 to 36 with no gap or repeat. A new sound takes 37, and the byte type
// allows values up to 255.
#define GAME_SOUND_TYPE_MEMBERS(X)                                                                   \
    X(buttonClick, 0) X(attack, 1) X(footStep, 2) X(jump, 3) X(getHit, 4) X(moneyCollect, 5)        \
    X(attackLanded, 6) X(pickUp, 7) X(eat, 8) X(rabbitHurt, 9) X(pigHurt, 10) X(wolfAttack, 11)      \
    X(bearHurt, 12) X(bearAttack, 13) X(crossbow, 14) X(cultistDie, 15) X(dieFall, 16)               \
    X(monsterHurt, 17) X(monsterAttack, 18) X(monsterScared, 19) X(addWood, 20) X(wolfHurt, 21)      \
    X(treeChop_1, 22) X(treeChop_2, 23) X(treeChop_3, 24) X(swing_1, 25) X(swing_2, 26)              \
    X(swing_3, 27) X(bearTrap, 28) X(workBenchUpgrade, 29) X(thunderStrike, 30) X(revolver_shoot, 31) \
    X(shotgun_shoot, 32) X(raygun_shoot, 33) X(snowball_throw, 34) X(shuriken_throw, 35)            \
    X(crossbow_shoot, 36)
GAME_ENUM(SoundType, std::uint8_t, GAME_SOUND_TYPE_MEMBERS);
#undef GAME_SOUND_TYPE_MEMBERS
}  // namespace Tarnwick
