#pragma once
// Decides when and where a hidden chest is shown: every few game days one more, in a wall group
// the campfire has opened and that is not full. Nothing of it is saved.
#include <array>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Event/UpdateDay.h"

class ChestRewardOnMap;

class ChestOnMapManager : public engine::Component {
public:
    // Key: wall-group level (the campfire level that opens its area).
    std::map<int, std::vector<engine::Ref<ChestRewardOnMap>>> chests;
    // Per group: [0] chests shown, [1] the group's limit.
    std::map<int, std::array<int, 2>> chestSpawnCounter;
    int minWallGroupLv = 0;
    // The highest group that may receive chests; the campfire sets it to its level.
    int maxWallGroupLv = 0;
    int minCooldownTime_InGameDay = 2;
    int maxCooldownTime_InGameDay = 3;  // exclusive
    int lastRespawnedDay = 0;
    int currentCooldown_InGameDay = 0;
    std::vector<int> wallGroupsWithAvailableChests;
    std::vector<engine::Ref<ChestRewardOnMap>> availableChests;
    int chosenWallGroupLevel = 0;
    engine::Ref<ChestRewardOnMap> chosenChest;
    bool scriptSetupDone = false;

    void OnEnable() override;
    void OnDisable() override;

    // Once: the first day event may come before the start-up's call.
    virtual void Init();
    void CheckForChestRespawn(UpdateDay& e);
    bool AllowSpawningMoreChest() const;
    void SpawnChest();
    void ReportChestOpened(int wallGroupLv);
    void SetMaxWallGroupLevel(int newMaxWallGroupLv, bool setupOnly) { maxWallGroupLv = newMaxWallGroupLv; }

private:
    bool GroupCanTakeChest(int key) const;
    bool subscribed_ = false;
};
