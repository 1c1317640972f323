/*
 * Grows fruit one at a time on a single timer. StartTimer launches FruitSpawnRoutine, which waits
 * a random time and calls SpawnFruit; that picks a bush able to grow and starts the next wait
 * while the count is under the cap and a bush has room. Bushes report grown and taken fruit back,
 * which fills and empties spawnedFruits, and a take restarts a timer that ended at the cap.
 * spawningStatus says that spawning is meant to run, even while no timer is active.
 */
#include "game/world/Bush/BushManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/core/Managers/GameManager.h"
#include "game/world/Bush/BushScript.h"

bool BushManager::CanGrow(const BushScript* bush) {
    // A bush without a food kind would ask the pool for nothing.
    return bush && bush->isValid() && bush->foodToSpawn != FoodID::None;
}

void BushManager::UpdateBushList(const std::vector<engine::Ref<BushScript>>& bushesFound, bool addToCurrentlyExistingList) {
    if (!addToCurrentlyExistingList) bushes.clear();
    // Chunks are opened again at every level-up and revive: a bush is listed once.
    for (const auto& bush : bushesFound) {
        if (!bush) continue;
        if (std::find(bushes.begin(), bushes.end(), bush) != bushes.end()) continue;
        bushes.push_back(bush);
    }
}

bool BushManager::TimerRunning() const {
    engine::Application* app = engine::Application::Current();
    // A handle can outlast its routine, so the scheduler is asked whether it still runs.
    return spawnFruitCooldownRoutine && app && app->routines().IsRunning(spawnFruitCooldownRoutine);
}

void BushManager::StartTimer() {
    if (TimerRunning()) return;
    spawnFruitCooldownRoutine = StartCoroutine(FruitSpawnRoutine());
}

void BushManager::StartSpawningFruit() {
    spawningStatus = true;
    StartTimer();
}

void BushManager::StopSpawningFruit(bool resetFruitCount) {
    // Cleared before any fruit is despawned: a fruit reporting itself taken on its way to the pool
    // would otherwise start the timer again through ReportFruitTaken.
    spawningStatus = false;
    if (spawnFruitCooldownRoutine) StopCoroutine(spawnFruitCooldownRoutine);
    spawnFruitCooldownRoutine = {};
    if (resetFruitCount) DespawnAllFruit();
}

void BushManager::DespawnAllFruit() {
    DespawnFruits();
    // Set after the despawn, because the take reports may already have lowered the count by then.
    currentlyActiveFruit = 0;
}

void BushManager::DespawnFruits() {
    auto* gm = Tarnwick::GameManager::Instance();
    // Moved out first: a fruit going back to its pool reports itself taken.
    auto fruits = std::move(spawnedFruits);
    // A moved-from map is valid but its content is unspecified; clearing makes it surely empty
    // before the reports come in.
    spawnedFruits.clear();
    for (auto& [food, list] : fruits)
        for (auto& fruit : list)
            if (fruit && gm) gm->objectPool.DestroyFood(food, fruit->gameObject());
}

void BushManager::ReportBushOpenForSpawning(BushScript* bush) {
    if (bush && std::find(bushes.begin(), bushes.end(), engine::Ref<BushScript>(bush)) == bushes.end())
        bushes.emplace_back(bush);
    StartSpawningFruit();
}

void BushManager::ReportFruitSpawned(FoodID foodID, Item* fruit) { spawnedFruits[foodID].emplace_back(fruit); }

void BushManager::ReportFruitTaken(FoodID foodID, Item* fruit) {
    if (auto it = spawnedFruits.find(foodID); it != spawnedFruits.end()) {
        auto& list = it->second;
        // The list may end up empty under its key, which is why GetRandomFruit tests for empty
        // lists.
        list.erase(std::remove_if(list.begin(), list.end(), [fruit](const engine::Ref<Item>& f) { return f.get() == fruit; }),
                   list.end());
    }
    if (currentlyActiveFruit > 0) --currentlyActiveFruit;
    // The cap counts fruit present: a take makes room again.
    if (spawningStatus) StartTimer();
}

bool BushManager::validBushesAvailable() const {
    for (const auto& bush : bushes)
        if (CanGrow(bush.get())) return true;
    return false;
}

BushScript* BushManager::GetRandomBush() {
    available.clear();
    for (const auto& bush : bushes)
        if (CanGrow(bush.get())) available.push_back(bush.get());
    if (available.empty()) return nullptr;
    return available[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(available.size())))];
}

void BushManager::FilterBushes() {
    // Only bushes without a food kind go; null entries stay, and CanGrow passes over them.
    bushes.erase(std::remove_if(bushes.begin(), bushes.end(),
                                [](const engine::Ref<BushScript>& b) { return b && b->foodToSpawn == FoodID::None; }),
                 bushes.end());
}

Item* BushManager::GetRandomFruit() {
    if (spawnedFruits.empty()) return nullptr;
    // A kind between the smallest and the largest recorded, then a fruit of its list.
    const int lo = static_cast<int>(spawnedFruits.begin()->first);
    const int hi = static_cast<int>(spawnedFruits.rbegin()->first);
    // The upper bound is exclusive, hence hi + 1. With kinds 2 and 7 recorded the draw is 2 to 7;
    // drawing 4 finds no list, so the first non-empty list in key order is used instead.
    randomlyChosenFruitType = static_cast<FoodID>(engine::Random::Range(lo, hi + 1));
    auto it = spawnedFruits.find(randomlyChosenFruitType);
    if (it == spawnedFruits.end() || it->second.empty()) {
        for (auto& [food, list] : spawnedFruits)
            if (!list.empty()) {
                it = spawnedFruits.find(food);
                break;
            }
        if (it == spawnedFruits.end() || it->second.empty()) return nullptr;
    }
    randomlyChosenFruitIndex = engine::Random::Range(0, static_cast<int>(it->second.size()));
    previouslyChosenFruitByRandom = chosenFruitByRandom;
    chosenFruitByRandom = it->second[static_cast<std::size_t>(randomlyChosenFruitIndex)];
    return chosenFruitByRandom.get();
}

void BushManager::SpawnFruit() {
    BushScript* bush = GetRandomBush();
    if (!bush) {
        // With no bush able to grow, spawningStatus drops as well, so it takes StartSpawningFruit
        // or a bush reported open to begin again.
        StopSpawningFruit(false);
        return;
    }
    // Counted only when a fruit really grew, so a failed growth does not hold the cap.
    if (bush->SpawnFruit()) ++currentlyActiveFruit;
    if (currentlyActiveFruit < maxFruitAllowedInMap && validBushesAvailable())
        StartTimer();
    else
        // The timer ends; spawning stays meant to run, so a take starts it again.
        spawnFruitCooldownRoutine = {};
}

engine::Routine BushManager::FruitSpawnRoutine() {
    co_await engine::WaitForSeconds{engine::Random::Range(respawnTime.first, respawnTime.second)};
    // Dropped before SpawnFruit because this routine is still running: TimerRunning would report
    // true and StartTimer would refuse to launch the next wait.
    spawnFruitCooldownRoutine = {};
    SpawnFruit();
}
