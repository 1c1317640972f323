#pragma once
// The flying saucers: on an invasion day, after its cutscene, the day's group lands and stays for
// `daysToDespawn` more days. Groups are not saved; each start rebuilds them from the day table.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/ScriptData/RawDaySpecialEventData.h"
#include "game/creatures/Alien/AlienEventTracker.h"

class AlienGroupController;

class UFOSpawnController : public engine::Component {
public:
    bool hasBeenSetup = false;
    int currentDay = 0;
    int daysToDespawn = 10;
    std::vector<RawDaySpecialEvent> daysWithAlienEvent;
    std::vector<engine::Ref<AlienGroupController>> alienGroups;
    std::vector<AlienEventTracker> alienEventTrackers;
    std::vector<AlienEventTracker> alienEventTrackersForRemoval;

    void OnEnable() override;
    void OnDisable() override;

    // Once: reads the invasion days and brings back the groups whose stay includes today.
    virtual void Init();
    // Lands the group of today's invasion.
    virtual void SpawnUFOAfterCutscene();
    void CheckForUFODespawn(UpdateDay& e);
    // Brings the group with `groupID` (unless it is here already); a day of 0 or less means today.
    void SpawnUFO(int groupID, int spawnDay);
};
