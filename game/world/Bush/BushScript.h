#pragma once
// A fruit bush: grows its food kind at its free spots and tells the spawner what grew and what
// was taken.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/Item/FoodID.h"
#include "game/core/Item/GameEnum.h"
#include "game/creatures/PlayerAI/ITarget.h"
#include "game/core/ScriptData/LevelCampfire.h"
#include "game/world/Bush/BushFruitSpawnPoint.h"
#include "game/world/Bush/IValid.h"

class BushManager;

class BushScript : public engine::Component, public ::ITarget, public IValid {
public:
    FoodID foodToSpawn = FoodID::None;
    std::vector<engine::Ref<BushFruitSpawnPoint>> spawnPoints;
    int spawnPointCounter = 0;
    std::pair<float, float> respawnTime{120, 180};
    engine::Ref<Item> tempFruitRef;
    engine::Ref<BushFruitSpawnPoint> tempSpawnPointRef;
    engine::Coroutine spawnFruitCooldownRoutine;
    std::vector<BushFruitSpawnPoint*> available;
    LevelCampfire _LvCampFire = LevelCampfire::Level_0;

    bool IsSelected() const override { return _IsSelected; }
    void IsSelected(bool value) override { _IsSelected = value; }
    bool UnValiable() const override { return _unValiable; }
    void UnValiable(bool value) override { _unValiable = value; }
    bool isValid() const override { return _bushValid; }
    void isValid(bool value) override { _bushValid = value; }

    // Grows one fruit at a random free spot; false when nothing grew (no spot, no fruit kind, or
    // the pool gave none).
    bool SpawnFruit();
    void ReportFreeSpawnPoint(BushFruitSpawnPoint* spawnPoint, Item* takenFruit);
    bool HasValidSpawnPoint() const;
    FoodID GetBushFoodID() const { return foodToSpawn; }
    BushFruitSpawnPoint* GetRandomSpawnPoint() const;
    // Authoring: the spots among the bush's children, each telling it is theirs.
    void CollectSpawnPoints();

private:
    engine::Routine SpawnFruitCooldown();
    BushManager* Spawner() const;

    bool _IsSelected = false;
    bool _unValiable = false;
    bool _bushValid = true;
};
