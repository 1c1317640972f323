/*
 * Keeps the list of saucer groups now on the map and matches it to the calendar. Init loads the
 * invasion rows and has to run before SpawnUFOAfterCutscene can find one; both land groups through
 * SpawnUFO, which records the stay. Each day event then updates currentDay and sends off the
 * groups whose stay is over.
 */
#include "game/creatures/Alien/UFOSpawnController.h"

#include <algorithm>

#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Alien/AlienGroupController.h"
#include "packages/core/EventManager/EventManager.h"

using Ostrel::Core::EventManager;

void UFOSpawnController::OnEnable() {
    EventManager::Instance().AddListener<UpdateDay>(this, &UFOSpawnController::CheckForUFODespawn);
}

void UFOSpawnController::OnDisable() {
    EventManager::Instance().RemoveListener<UpdateDay>(this, &UFOSpawnController::CheckForUFODespawn);
}

void UFOSpawnController::Init() {
    if (hasBeenSetup) return;
    // A copy: the manager's list is refilled by the next query.
    if (auto* gm = Tarnwick::GameManager::Instance())
        daysWithAlienEvent = gm->GetAllDataOfSpecificSpecialEvent(SpecialEvent::AlienInvasion);
    for (const auto& group : alienGroups)
        if (AlienGroupController* g = group.get()) g->gameObject()->SetActive(false);
    auto* hub = Tarnwick::GameController::Instance();
    const int today = hub && hub->_timeController ? hub->_timeController->GetDay() : currentDay;
    // With today 15 and a stay of 10, rows of days 5 to 14 come back. A row of day 15 is left out,
    // since today's group lands through SpawnUFOAfterCutscene.
    for (const RawDaySpecialEvent& row : daysWithAlienEvent)
        if (row.Day < today && row.Day + daysToDespawn >= today) SpawnUFO(row.AlienShipId, row.Day);
    hasBeenSetup = true;
}

void UFOSpawnController::SpawnUFOAfterCutscene() {
    auto row = std::find_if(daysWithAlienEvent.begin(), daysWithAlienEvent.end(),
                            [this](const RawDaySpecialEvent& r) { return r.Day == currentDay; });
    if (row != daysWithAlienEvent.end()) SpawnUFO(row->AlienShipId, currentDay);
}

void UFOSpawnController::SpawnUFO(int groupID, int spawnDay) {
    // A group that is still here keeps its first tracker, so a second invasion row for it does not
    // lengthen the stay.
    for (const AlienEventTracker& t : alienEventTrackers)
        if (t.alienGroupRef && t.alienGroupRef->groupID == groupID) return;
    auto group = std::find_if(alienGroups.begin(), alienGroups.end(),
                              [groupID](const engine::Ref<AlienGroupController>& g) { return g && g->groupID == groupID; });
    if (group == alienGroups.end()) return;
    const int day = spawnDay <= 0 ? currentDay : spawnDay;
    alienEventTrackers.push_back({*group, day, day + daysToDespawn});
    (*group)->Activate();
}

void UFOSpawnController::CheckForUFODespawn(UpdateDay& e) {
    currentDay = e.day;
    alienEventTrackersForRemoval.clear();
    // The despawn day itself still counts: a group of day 5 with a stay of 10 is kept on day 15
    // and goes on day 16. The first test covers a day counter set back before the landing.
    for (const AlienEventTracker& t : alienEventTrackers)
        if (currentDay < t.spawnDay || currentDay > t.despawnDay) alienEventTrackersForRemoval.push_back(t);
    // Removal works from a separate list because erasing from alienEventTrackers while looping
    // over it would invalidate the loop.
    for (const AlienEventTracker& t : alienEventTrackersForRemoval) {
        if (AlienGroupController* g = t.alienGroupRef.get()) g->Deactivate();
        std::erase_if(alienEventTrackers, [&t](const AlienEventTracker& x) {
            return x.alienGroupRef == t.alienGroupRef && x.spawnDay == t.spawnDay;
        });
    }
}
