/*
 * Runs a map chest from its showing to its hiding. Init loads the table data on the first showing
 * and rearms the chest on later ones; the ring's action then runs openChestAction, which either
 * opens the chest at once or plays a rewarded video. Both routes meet in OnRewardComplete, which
 * counts videos and calls OpenChest. Opening only starts the animation: the items come from
 * SpawnReward, a separate public call, which also starts the wait before the chest is hidden and
 * reported. The flags chestIsActive, opened_ and rewarded_ gate these steps, so Init has to run
 * for each new showing.
 */
#include "game/world/Chest/ChestRewardOnMap.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/AdBreak/AdsBonusRewardPanel.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/Effects/ProgressReward.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Chest/ChestOnMapManager.h"
#include "packages/ads/AdManager.h"

using Tarnwick::GameManager;

// A zero actionListener_ means not subscribed, so a repeated enable adds no second listener and
// one ring completion runs Action once.
void ChestRewardOnMap::OnEnable() {
    if (ProgressReward* ring = progressReward.get(); ring && !actionListener_)
        actionListener_ = ring->action.AddListener([this] { Action(); });
}

void ChestRewardOnMap::OnDisable() {
    if (ProgressReward* ring = progressReward.get(); ring && actionListener_) ring->action.RemoveListener(actionListener_);
    // Cleared even when the ring is already gone; otherwise the next OnEnable would take the chest
    // for subscribed and skip it.
    actionListener_ = 0;
}

void ChestRewardOnMap::Init() {
    // The table data is read on the first call only, so chestType has to be set before it; later
    // showings reuse the copy and the chosen opening step.
    if (firstTimeSetup) {
        firstTimeSetup = false;
        if (GameManager* gm = GameManager::Instance()) {
            if (const RawChest* row = gm->GetChestData(chestType)) chestData = *row;
            itemRollRates = gm->GetChestMinMaxRate(chestType);
            maxItemAmount = gm->GetChestMaxItemRewardQuantity(chestType);
        }
        ChooseOpeningStep();
    }
    // Without these resets a chest shown again would neither open nor pay, since OpenChest and
    // SpawnReward return early on them.
    opened_ = false;
    rewarded_ = false;
    if (ProgressReward* ring = progressReward.get()) ring->ResetProcess();
    if (engine::Animator* a = chestAnimator.get()) a->ResetTrigger(chestAnimatorOpenChestParameter);
    chestWatchAdsProgress = 0;
    if (ProgressReward* ring = progressReward.get()) ring->SetTextInfoReward(chestWatchAdsProgress, chestData.Price);
    chestIsActive = true;
    if (engine::BoxCollider* c = chestCollider.get()) c->SetEnabled(true);
}

// For a video chest the price is the number of videos to watch; any other unlock type opens on the
// first completed ring.
void ChestRewardOnMap::ChooseOpeningStep() {
    if (chestData.UnlockType == UnlockType::Video) {
        requiredAdsAmountForReward = chestData.Price;
        openChestAction = [this] { ShowChestVideo(false); };
    } else {
        openChestAction = [this] { OnRewardComplete(true, false, false); };
    }
}

void ChestRewardOnMap::ShowChestVideo(bool fromPanel) {
    auto* ads = Vantor::Ads::AdManager::Instance();
    if (!ads) return;
    // The answer may come after the chest has gone (or been shown again elsewhere): it acts only
    // on a chest still shown.
    engine::Ref<ChestRewardOnMap> self = this;
    ads->ShowRewardedVideo(
        [self, fromPanel] {
            ChestRewardOnMap* chest = self.get();
            if (!chest || !chest->chestIsActive) return;
            // A video started at the ring goes on to open the congratulation panel; one started
            // from that panel reports back to it instead of opening it again.
            if (fromPanel)
                chest->OnRewardComplete(false, false, true);
            else
                chest->OnRewardComplete(false, true, false);
        },
        nullptr, "watch_ads_chest_" + std::string(EnumName(chestType)));
}

void ChestRewardOnMap::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (ProgressReward* ring = progressReward.get()) ring->isFill = true;
}

void ChestRewardOnMap::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (ProgressReward* ring = progressReward.get()) ring->ResetProcess();
}

void ChestRewardOnMap::Action() {
    if (chestIsActive && openChestAction) openChestAction();
}

// The callers use three flag sets: (true, false, false) for a free chest, (false, true, false) for
// a video from the ring and (false, false, true) for a video from the panel. The count is raised
// first, so the ring text and the panel both get the new number.
void ChestRewardOnMap::OnRewardComplete(bool skipAdsProgress, bool openCongratsPanel, bool reportBackToCongratsPanel) {
    UIMainManager* ui = UIMainManager::Instance();
    if (!skipAdsProgress) {
        ++chestWatchAdsProgress;
        if (ProgressReward* ring = progressReward.get()) {
            ring->SetTextInfoReward(chestWatchAdsProgress, chestData.Price);
            ring->ResetProcess();
        }
        if (AdsBonusRewardPanel* adBreak = ui ? ui->adsBonusRewardPanel.get() : nullptr) adBreak->ResetShowInter();
        // With a price of 3, the first two videos bring the count to 1 and 2 and the chest stays
        // shut; the third brings it to 3 and opens it.
        if (chestWatchAdsProgress >= requiredAdsAmountForReward) OpenChest();
    } else {
        OpenChest();
    }
    CongratulationPanel* panel = ui ? ui->congratPanel.get() : nullptr;
    if (!panel) return;
    if (reportBackToCongratsPanel) panel->ReportWatchAdsComplete();
    if (openCongratsPanel) {
        engine::Ref<ChestRewardOnMap> self = this;
        // The callback lets the panel ask for the next video, which comes back here through
        // ShowChestVideo. It holds a Ref and checks chestIsActive because the panel may call it
        // after the chest is gone.
        panel->OpenCongratulationPanel(
            chestType,
            [self] {
                if (ChestRewardOnMap* chest = self.get(); chest && chest->chestIsActive) chest->ShowChestVideo(true);
            },
            chestWatchAdsProgress, requiredAdsAmountForReward);
    }
}

void ChestRewardOnMap::OpenChest() {
    if (opened_) return;
    opened_ = true;
    if (engine::BoxCollider* c = chestCollider.get()) c->SetEnabled(false);
    if (engine::Animator* a = chestAnimator.get()) a->SetTrigger(chestAnimatorOpenChestParameter);
}

void ChestRewardOnMap::RollForItems() {
    itemIdForSpawning.clear();
    const int n = engine::Random::Range(minItemAmount, maxItemAmount);
    // Counting starts at minItemAmount, so the list gets n - minItemAmount + 1 ids: with a minimum
    // of 1 and n = 3 that is three, with a minimum of 2 and n = 3 it is two.
    for (int i = minItemAmount; i <= n; ++i) {
        const int roll = engine::Random::Range(itemRollRates[0], itemRollRates[1]);
        GameManager* gm = GameManager::Instance();
        itemIdForSpawning.push_back(gm ? gm->GetItemIdBasedOnRate(chestType, roll) : GlobalItemID::None);
    }
}

namespace {
// The pooled item of whichever family the id belongs to, in the chest's order of families.
Item* TakeFromPool(GlobalItemID id, const engine::Vector3& at) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return nullptr;
    ObjectPool& pool = gm->objectPool;
    // The first family that accepts the id decides the pool, so the order of these tests matters.
    // An id that none accepts gives null, and SpawnReward skips it.
    if (auto f = IdConverter::TryConvert<FoodID>(id)) return pool.GetFood(*f, at);
    if (auto w = IdConverter::TryConvert<WeaponID>(id)) return pool.GetWeapon(*w, at);
    if (auto f = IdConverter::TryConvert<FuelID>(id)) return pool.GetFuel(*f, at);
    if (auto t = IdConverter::TryConvert<TradingItemID>(id)) return pool.GetTrading(*t, at);
    if (auto o = IdConverter::TryConvert<OtherItemID>(id)) return pool.GetOtherItem(*o, at);
    if (auto b = IdConverter::TryConvert<BagID>(id)) return pool.GetBag(*b, at);
    return nullptr;
}
}  // namespace

void ChestRewardOnMap::SpawnReward() {
    if (!chestIsActive || rewarded_) return;
    rewarded_ = true;
    RollForItems();
    // Without a spawn point the items leave from the chest's own position, along its own forward
    // direction.
    engine::Transform* spawn = itemSpawnPoint ? itemSpawnPoint->transform() : transform();
    const engine::Vector3 point = spawn->position();
    const engine::Vector3 forward = spawn->forward();
    for (GlobalItemID id : itemIdForSpawning) {
        Item* item = TakeFromPool(id, point);
        if (!item) continue;
        spawnedItemTempRef = item;
        item->transform()->SetPosition(point);
        Throw(*item, point, forward);
    }
    StartCoroutine(DelayedDespawn());
}

void ChestRewardOnMap::Throw(Item& item, const engine::Vector3& point, const engine::Vector3& forward) {
    // The random part is at most 0.2 long and its y is folded upwards, so it never pulls the throw
    // down. With a level forward direction the sum's y lies between 0.5 and 0.7 before
    // normalising.
    randomDirection = engine::Random::insideUnitSphere() * 0.2f;
    randomDirection.y = std::fabs(randomDirection.y);
    const engine::Vector3 d = forward + engine::Vector3(0, 0.5f, 0) + randomDirection;
    // Normalising leaves the strength of this push to the random factor below; a sum too short to
    // give a direction becomes zero instead.
    forceDirection = d.magnitude() > 0.00001f ? d.normalized() : engine::Vector3::zero();
    engine::Rigidbody* body = item.itemRb.get();
    if (!body) return;  // nothing to throw it with
    body->AddForce(forceDirection * engine::Random::Range(minForceValue, maxForceValue), engine::ForceMode::Impulse);
    body->AddTorque(engine::Random::insideUnitSphere() * 5.0f, engine::ForceMode::Impulse);
    body->AddExplosionForce(engine::Random::Range(minForceValue, maxForceValue), point, 1.5f, 0.5f,
                            engine::ForceMode::Impulse);
    // Adds the speed that a tenth of a second of falling would give: with a gravity of 9.8 the
    // item starts 0.98 faster downwards.
    body->SetVelocity(body->velocity() + engine::Physics::gravity() / 10.0f);
}

engine::Routine ChestRewardOnMap::DelayedDespawn() {
    co_await engine::WaitForSeconds{chestDelayedDespawn};
    // Cleared before the object is hidden and reported, so a video answer arriving from now on is
    // dropped by the check in ShowChestVideo.
    chestIsActive = false;
    gameObject()->SetActive(false);
    auto* hub = Tarnwick::GameController::Instance();
    if (ChestOnMapManager* manager = hub ? hub->_chestOnMapManager.get() : nullptr) manager->ReportChestOpened(wallGroupLevel);
}
