#pragma once
// All rows of one `Id` make one pack.
#include "game/core/ScriptData/EnemyID.h"

struct RawCultistPack {
    int Id = 0;            // pack number
    ::EnemyID enemyID{};
    int Qty = 0;
};
