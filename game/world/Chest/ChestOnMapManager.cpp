/*
 * Keeps a stock of hidden chests per wall group and shows them one at a time as game days pass.
 * Init drops unusable chests, hides the rest and sets each group's count and limit. Each day event
 * then checks the cooldown and whether a group has room before SpawnChest draws one. Showing a
 * chest raises its group's count and ReportChestOpened lowers it, which frees a place for a later
 * day.
 */
#include "game/world/Chest/ChestOnMapManager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Managers/GameManager.h"
#include "game/world/Chest/ChestRewardOnMap.h"
#include "packages/core/EventManager/EventManager.h"

using Tarnwick::GameManager;

void ChestOnMapManager::OnEnable() {
    // The flag keeps a repeated enable from registering the listener twice.
    if (subscribed_) return;
    subscribed_ = true;
    Ostrel::Core::EventManager::Instance().AddListener<UpdateDay>(this, &ChestOnMapManager::CheckForChestRespawn);
}

void ChestOnMapManager::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    Ostrel::Core::EventManager::Instance().RemoveListener<UpdateDay>(this, &ChestOnMapManager::CheckForChestRespawn);
}

// Runs once. Null and incomplete chests are erased first, so the later loop can dereference each
// entry unchecked. Without a GameManager no chest row can be found, so every group ends up empty.
void ChestOnMapManager::Init() {
    if (scriptSetupDone) return;
    GameManager* gm = GameManager::Instance();
    for (auto& [key, group] : chests) {
        // A chest that cannot open (no row for its type, no ring or no animator) is left out.
        std::erase_if(group, [&](const engine::Ref<ChestRewardOnMap>& ref) {
            ChestRewardOnMap* chest = ref.get();
            if (!chest) return true;
            const char* missing = !chest->progressReward                        ? "no ring"
                                  : !chest->chestAnimator                       ? "no animator"
                                  : !gm || !gm->GetChestData(chest->chestType) ? "no chest row for its type"
                                                                                : nullptr;
            if (!missing) return false;
            engine::Debug::LogError("[ChestOnMapManager] chest " + chest->gameObject()->name() + ": " + missing +
                                    "; left out");
            // Hidden here because an erased chest is no longer reached by the loop below.
            chest->gameObject()->SetActive(false);
            return true;
        });
        for (const auto& ref : group) {
            ChestRewardOnMap* chest = ref.get();
            chest->wallGroupLevel = key;
            chest->gameObject()->SetActive(false);
        }
    }
    for (const auto& entry : chests) {
        const int key = entry.first;
        const RawChestSpawnLimit* limit = gm ? gm->GetSpawnLimit(key) : nullptr;
        if (!limit)
            engine::Debug::LogError("[ChestOnMapManager] no spawn limit for wall group " + std::to_string(key) +
                                    "; it gets no chest");
        // Every chest is hidden at this point, so the count starts at 0. A missing limit becomes
        // 0, which GroupCanTakeChest treats as full.
        chestSpawnCounter[key] = {0, limit ? limit->MaxChestCount : 0};
    }
    auto* hub = Tarnwick::GameController::Instance();
    lastRespawnedDay = hub && hub->_timeController ? hub->_timeController->GetDay() : 0;
    currentCooldown_InGameDay = engine::Random::Range(minCooldownTime_InGameDay, maxCooldownTime_InGameDay);
    scriptSetupDone = true;
}

void ChestOnMapManager::CheckForChestRespawn(UpdateDay& e) {
    if (!scriptSetupDone) Init();
    // With the last spawn on day 3 and a cooldown of 2, day 4 is refused (1 < 2) and day 5 passes.
    // When no group has room, the last day stays as it was, so the first later day event that
    // finds room spawns at once.
    if (e.day - lastRespawnedDay < currentCooldown_InGameDay || !AllowSpawningMoreChest()) return;
    SpawnChest();
    lastRespawnedDay = e.day;
    // The upper bound is exclusive: 2 and 3 give a cooldown of 2.
    currentCooldown_InGameDay = engine::Random::Range(minCooldownTime_InGameDay, maxCooldownTime_InGameDay);
}

bool ChestOnMapManager::GroupCanTakeChest(int key) const {
    if (key > maxWallGroupLv) return false;
    auto counter = chestSpawnCounter.find(key);
    if (counter == chestSpawnCounter.end() || counter->second[0] >= counter->second[1]) return false;
    auto group = chests.find(key);
    if (group == chests.end()) return false;
    // Room under the limit is not enough, since the limit may exceed the number of chests placed
    // in the group.
    for (const auto& ref : group->second)
        if (ref && !ref->chestIsActive) return true;
    return false;
}

bool ChestOnMapManager::AllowSpawningMoreChest() const {
    for (const auto& entry : chests)
        if (GroupCanTakeChest(entry.first)) return true;
    return false;
}

// Draws a group first, then a hidden chest inside it. A group with one hidden chest and a group
// with five each have one entry in the first draw.
void ChestOnMapManager::SpawnChest() {
    wallGroupsWithAvailableChests.clear();
    for (const auto& entry : chests)
        if (GroupCanTakeChest(entry.first)) wallGroupsWithAvailableChests.push_back(entry.first);
    if (wallGroupsWithAvailableChests.empty()) return;
    chosenWallGroupLevel = wallGroupsWithAvailableChests[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(wallGroupsWithAvailableChests.size())))];
    availableChests.clear();
    for (const auto& ref : chests[chosenWallGroupLevel])
        if (ref && !ref->chestIsActive) availableChests.push_back(ref);
    if (availableChests.empty()) return;
    chosenChest = availableChests[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(availableChests.size())))];
    chosenChest->gameObject()->SetActive(true);
    chosenChest->Init();
    chestSpawnCounter[chosenWallGroupLevel][0] += 1;
}

void ChestOnMapManager::ReportChestOpened(int wallGroupLv) {
    auto it = chestSpawnCounter.find(wallGroupLv);
    // Unknown groups and surplus reports are ignored, so the count never drops below zero.
    if (it != chestSpawnCounter.end() && it->second[0] > 0) it->second[0] -= 1;
}
