#pragma once
// One creature of a guard zone: the kind taken from the object pool.
#include "game/core/ScriptData/EnemyID.h"

struct EnemySpawn {
    EnemyID id = EnemyID::Chicken;
};
