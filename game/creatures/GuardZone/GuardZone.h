#pragma once
// A place on the map that owns a fixed group of creatures, spawned from the pool when the player
// first comes near and kept until the scene ends: switched off when the player goes away and on
// again, at fresh positions, when the player comes back. A normal zone brings one dead creature
// back every `respawnCooldown` seconds while the player is near; a custody zone guards a lost
// child and drops a key once its group is dead; an alien zone is the ground group of a saucer.
//
// The zone's creatures are never put back in the pool's free store (their death only deactivates
// them), so no other spawner is handed one.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/ScriptData/KidType.h"
#include "game/core/ScriptData/LevelCampfire.h"
#include "game/creatures/GuardZone/EnemySpawn.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace engine {
class SphereCollider;
}
class Enemy;
class GuardZoneSensor;

class GuardZone : public Ostrel::Core::TickableBehaviour {
public:
    engine::Ref<engine::Transform> Player;  // set while the player is inside the zone's own sphere
    engine::Ref<GuardZoneSensor> sensor;
    std::vector<engine::Ref<Enemy>> enemyList;
    std::vector<EnemySpawn> enemySpawn;
    float patrolRadius = 5;
    std::vector<int> priorities;
    bool PatrolInBegin = false;
    LevelCampfire _LvCampFire = LevelCampfire::None;
    bool Custody = false;
    bool AlienGroup = false;
    int DayStartCustody = 0;
    KidType targetCustody = KidType::None;
    engine::Ref<engine::SphereCollider> col;
    float respawnTimer = 0;
    float respawnCooldown = 10;
    int currentDay = 0;
    int respawnDay = 0;
    int daysToRespawn = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTickableUpdated(float dt) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void SpawnEnemy(bool skipDayCheck);
    void ClearEnemy();
    void CallBackWhenEnemyDie(Enemy* enemy);
    bool AllEnemyDie() const;
    bool StartCustody() const;
    bool KidSaved() const;
    bool NeedActive() const;
    engine::Transform* RandomTarget() const { return nullptr; }
    engine::Vector3 RandomPos() const;

    void OnPlayerRevive(PlayerRevive& e);
    void OnUpdateDay(UpdateDay& e);

private:
    void ShufflePriorities();
    engine::Routine ReviveCheck();
};
