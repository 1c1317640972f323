#pragma once
// One treasure chest on the map: shown by the manager, opened by standing in its ring (free, or
// after its rewarded videos), it throws its rolled items out and hides 3 s later.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/Data/Raw/RawChest.h"
#include "game/core/Item/GlobalItemID.h"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
}  // namespace engine
class Item;
class ProgressReward;

class ChestRewardOnMap : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> chestCollider;
    engine::Ref<ProgressReward> progressReward;
    ChestType chestType = ChestType::Common;
    engine::Ref<engine::Animator> chestAnimator;
    engine::Ref<engine::GameObject> itemSpawnPoint;
    RawChest chestData;
    int wallGroupLevel = 0;
    int chestWatchAdsProgress = 0;
    int requiredAdsAmountForReward = 0;
    bool firstTimeSetup = true;
    bool chestIsActive = false;
    float minForceValue = 2.0f;
    float maxForceValue = 4.0f;
    int minItemAmount = 1;
    int maxItemAmount = 3;
    std::array<int, 2> itemRollRates{0, 0};
    engine::Ref<Item> spawnedItemTempRef;
    engine::Vector3 randomDirection;
    engine::Vector3 forceDirection;
    float chestDelayedDespawn = 3.0f;
    std::string chestAnimatorOpenChestParameter = "isOpen";
    std::function<void()> openChestAction;
    std::vector<GlobalItemID> itemIdForSpawning;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void Init();
    bool IsChestActive() const { return chestIsActive; }
    void SetWallGroupLevel(int level) { wallGroupLevel = level; }
    // The ring's completion.
    void Action();
    void OnRewardComplete(bool skipAdsProgress, bool openCongratsPanel, bool reportBackToCongratsPanel);
    void SpawnReward();

private:
    void ChooseOpeningStep();
    void ShowChestVideo(bool fromPanel);
    void OpenChest();
    void RollForItems();
    void Throw(Item& item, const engine::Vector3& point, const engine::Vector3& forward);
    engine::Routine DelayedDespawn();

    int actionListener_ = 0;
    // Once per showing: a late ad answer or a second animation event must not open or pay twice.
    bool opened_ = false;
    bool rewarded_ = false;
};
