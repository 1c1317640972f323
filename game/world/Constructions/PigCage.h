#pragma once
// Keeps a caged pig; a new one comes every interval of days once the last is gone.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ScriptData/EnemyID.h"
#include "game/world/Constructions/Producer.h"

class Enemy;

class PigCage : public Producer {
public:
    EnemyID enemyID = EnemyID::Pig;
    engine::Ref<engine::GameObject> spawnPoint;
    engine::Ref<Enemy> spawnedEnemy;

    void Produce() override;
    void RemoveProduced() override;

private:
    // The pig is still alive in the cage (a pig taken elsewhere by the pools does not count).
    bool Caged() const;
};
