#pragma once
// The fruit spawner: on a random timer makes one random bush of the opened chunks grow one fruit,
// up to a cap of fruit on the map.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/Item/FoodID.h"
#include "game/core/Item/Item.h"

class BushScript;

class BushManager : public engine::Component {
public:
    std::vector<engine::Ref<BushScript>> bushes;
    std::map<FoodID, std::vector<engine::Ref<Item>>> spawnedFruits;
    bool spawningStatus = false;
    std::pair<float, float> respawnTime{120, 180};
    int maxFruitAllowedInMap = 40;
    int currentlyActiveFruit = 0;
    engine::Ref<Item> previouslyChosenFruitByRandom;
    engine::Ref<Item> chosenFruitByRandom;
    FoodID randomlyChosenFruitType = FoodID::None;
    int randomlyChosenFruitIndex = 0;
    engine::Coroutine spawnFruitCooldownRoutine;
    std::vector<BushScript*> available;

    // true: appends the bushes not yet listed; false: the list becomes a copy of `bushesFound`.
    void UpdateBushList(const std::vector<engine::Ref<BushScript>>& bushesFound, bool addToCurrentlyExistingList);
    void StartSpawningFruit();
    void StopSpawningFruit(bool resetFruitCount);
    void DespawnAllFruit();
    void DespawnFruits();
    void ReportBushOpenForSpawning(BushScript* bush);
    void ReportBushIsFull(BushScript* bush) { (void)bush; }
    void ReportFruitSpawned(FoodID foodID, Item* fruit);
    void ReportFruitTaken(FoodID foodID, Item* fruit);
    bool validBushesAvailable() const;
    BushScript* GetRandomBush();
    void FilterBushes();
    Item* GetRandomFruit();
    void SpawnFruit();
    bool TimerRunning() const;

private:
    void StartTimer();
    engine::Routine FruitSpawnRoutine();
    // A bush that can grow: it exists, has a food kind and a free spot.
    static bool CanGrow(const BushScript* bush);
};
