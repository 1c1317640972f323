/*
 * Grows fruit at the bush's free spots and passes news between the spots and the BushManager.
 * SpawnFruit takes a fruit from the pool, links it with its spot in both directions and reports
 * it; a taken fruit comes back from the spot through ReportFreeSpawnPoint. _bushValid mirrors
 * whether a spot is free, and the manager reads it when it picks a bush. CollectSpawnPoints must
 * have set each spot's link to the bush, or takes don't reach it.
 */
#include "game/world/Bush/BushScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/world/Bush/BushManager.h"
#include "game/world/Map/EnvironmentManager.h"

BushManager* BushScript::Spawner() const {
    auto* hub = Tarnwick::GameController::Instance();
    // Null while the hub, its map manager or the environment is absent; growing and freeing spots
    // then go on without a report.
    if (!hub || !hub->_mapManager || !hub->_mapManager->environment) return nullptr;
    return hub->_mapManager->environment->GetBushManager();
}

bool BushScript::SpawnFruit() {
    available.clear();
    for (const auto& point : spawnPoints)
        if (point && point->isValid()) available.push_back(point.get());
    if (available.empty()) return false;
    if (foodToSpawn == FoodID::None) return false;
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm) return false;

    BushFruitSpawnPoint* point = available[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(available.size())))];
    engine::Transform* spot = point->transform();
    Item* fruit = gm->objectPool.GetFood(foodToSpawn, spot->position());
    if (!fruit) return false;
    // Counted down only once the pool has delivered, so a failed growth leaves the bush as it was.
    --spawnPointCounter;
    fruit->transform()->SetPosition(spot->position());
    fruit->transform()->SetLocalRotation(engine::Quaternion::Euler(-90, spot->rotation().eulerAngles().y, 0));
    if (fruit->itemRb) {
        // Kinematic and asleep, the fruit hangs at its spot instead of falling.
        fruit->itemRb->SetIsKinematic(true);
        fruit->itemRb->Sleep();
    }
    fruit->SetBushSpawnPoint(point);
    point->SetFoodToThisSlot(fruit);
    tempFruitRef = fruit;
    tempSpawnPointRef = point;
    // Checked after the spot was marked taken: with three spots, the third fruit closes the bush.
    if (!HasValidSpawnPoint()) _bushValid = false;
    if (BushManager* spawner = Spawner()) spawner->ReportFruitSpawned(foodToSpawn, fruit);
    return true;
}

void BushScript::ReportFreeSpawnPoint(BushFruitSpawnPoint* spawnPoint, Item* takenFruit) {
    (void)spawnPoint;
    if (!gameObject()->activeInHierarchy() || !enabled()) return;
    ++spawnPointCounter;
    if (BushManager* spawner = Spawner()) spawner->ReportFruitTaken(foodToSpawn, takenFruit);
    // One freed spot is enough to make the bush eligible again.
    _bushValid = true;
}

bool BushScript::HasValidSpawnPoint() const {
    for (const auto& point : spawnPoints)
        if (point && point->isValid()) return true;
    return false;
}

BushFruitSpawnPoint* BushScript::GetRandomSpawnPoint() const {
    if (spawnPoints.empty()) return nullptr;
    if (spawnPointCounter < 2) return spawnPoints.front().get();
    return spawnPoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))].get();
}

void BushScript::CollectSpawnPoints() {
    spawnPoints.clear();
    for (BushFruitSpawnPoint* point : GetComponentsInChildren<BushFruitSpawnPoint>(true)) {
        point->bushHoldingThisSpawnPoint = this;
        spawnPoints.emplace_back(point);
    }
    // Starts at the full number of spots; SpawnFruit lowers it and a reported take raises it.
    spawnPointCounter = static_cast<int>(spawnPoints.size());
}

engine::Routine BushScript::SpawnFruitCooldown() {
    co_await engine::WaitForSeconds{engine::Random::Range(respawnTime.first, respawnTime.second)};
    spawnFruitCooldownRoutine = {};
    SpawnFruit();
}
