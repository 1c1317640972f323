#pragma once
// Creatures, cultists, aliens and bosses; key of the enemy, drop and pack rows.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_ENEMY_ID_MEMBERS(X)                                                               \
    X(Chicken, 0) X(Pig, 1) X(Wolf, 2) X(Alpha_Wolf, 3) X(Bear, 4) X(Spear_Cultist, 5)         \
    X(Crossbow_Cultist, 6) X(Giant_Cultist, 7) X(TheWolf, 8) X(The_King, 9) X(Elite_Alien, 10) \
    X(Alien, 11) X(Mamoth, 12) X(PolarBear, 13) X(Artic_Fox, 14) X(Santa, 15)

GAME_ENUM(EnemyID, std::uint8_t, GAME_ENEMY_ID_MEMBERS);

#undef GAME_ENEMY_ID_MEMBERS
