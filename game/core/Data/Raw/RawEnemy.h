#pragma once
#include "game/core/ScriptData/EnemyID.h"

struct RawEnemy {
    ::EnemyID EnemyID{};
    float Damage = 0.0f;
    float HP = 0.0f;
    float MoveSpd = 0.0f;
    float ChaseSpd = 0.0f;
    float AtkSpd = 0.0f;
    float AtkRange = 0.0f;
    float GuardRange = 0.0f;
    float SeekRange = 0.0f;
    int campfireDamge = 0;    // fuel taken from the campfire per hit
};
