/*
 * Keeps at most one live pig in the cage: Produce takes one from the enemy pool only when Caged
 * finds none, and remembers it in spawnedEnemy. The base class decides on which day Produce runs.
 */
#include "game/world/Constructions/PigCage.h"

#include "engine/core/Transform.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Enemy/Enemy.h"

bool PigCage::Caged() const {
    const Enemy* pig = spawnedEnemy.get();
    return pig && pig->gameObject()->activeInHierarchy() && !pig->_IsDie() && pig->isInCage;
}

void PigCage::Produce() {
    if (Caged()) return;
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    engine::GameObject* point = spawnPoint.get();
    if (!gm || !point) return;
    const engine::Vector3 at = point->transform()->position();
    engine::GameObject* go = gm->objectPool.GetEnemy(enemyID, at);
    Enemy* pig = go ? go->GetComponent<Enemy>() : nullptr;
    if (!pig) return;
    go->transform()->SetPosition(at);
    spawnedEnemy = pig;
    pig->SetUpCaged();
}

void PigCage::RemoveProduced() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    Enemy* pig = spawnedEnemy.get();
    // A pig that is already inactive is not returned to the pool a second time.
    if (!gm || !pig || !pig->gameObject()->activeInHierarchy()) return;
    gm->objectPool.EnemyReturnPool(enemyID, pig->gameObject());
    spawnedEnemy = nullptr;
}
