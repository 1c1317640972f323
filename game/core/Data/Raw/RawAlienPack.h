/*
 * Holds an enemy type and a quantity under an integer id.
 */
#pragma once
#include "game/core/ScriptData/EnemyID.h"

struct RawAlienPack {
    int Id = 0;
    ::EnemyID enemyID{};
    int Qty = 0;
};
