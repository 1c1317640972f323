#pragma once
// Brings taken map items back where they were taken, a fixed game time later, first in first out.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"

class Item;

class ItemRespawner : public engine::Component {
public:
    struct ItemForRespawn {
        GlobalItemID ItemID = GlobalItemID::None;
        float respawnTime = 0;  // scaled game time at which it is due
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    float respawnTime_InSeconds = 300.0f;
    float checkForRespawnInterval_InSeconds = 1.0f;
    std::vector<ItemType> itemTypesForRespawning{ItemType::Food, ItemType::Fuel, ItemType::Trading};
    bool respawningInProgress = false;
    std::vector<engine::Ref<Item>> validItemsForRespawning;
    std::deque<ItemForRespawn> itemForRespawns;
    engine::Coroutine respawnCoroutine;
    ItemForRespawn tempItemRespawnData;
    ItemForRespawn tempItemRespawnDataRefForRespawning;
    engine::Ref<Item> spawnItemTempRef;

    // Called by the map's start-up.
    virtual void Init();
    virtual void ReportItemForRespawn(GlobalItemID itemId, const engine::Vector3& position,
                                      const engine::Quaternion& rotation);
    void ChangeRespawnStatus(bool status);
    // Authoring: the items under the respawner of the listed kinds take it as their respawner.
    void AttachItems();
    void DetachItems();

private:
    engine::Routine RespawnRoutine();
    void RespawnDueItems();
};
