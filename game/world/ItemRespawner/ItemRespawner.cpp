/*
 * Queues each reported item with its place and due time, while a coroutine checks the queue at
 * intervals and fetches due items from the object pool. Init starts that coroutine. AttachItems
 * and DetachItems set and clear the link from placed items to this respawner.
 */
#include "game/world/ItemRespawner/ItemRespawner.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/GameManager.h"

void ItemRespawner::Init() { ChangeRespawnStatus(true); }

void ItemRespawner::ChangeRespawnStatus(bool status) {
    engine::Application* app = engine::Application::Current();
    // Asks the scheduler as well as the handle, so a handle left from a routine that has ended
    // does not block a restart.
    const bool held = respawnCoroutine && app && app->routines().IsRunning(respawnCoroutine);
    if (status) {
        if (held) return;
        respawningInProgress = true;
        respawnCoroutine = StartCoroutine(RespawnRoutine());
    } else {
        // Stopping leaves the queue alone: entries that fall due meanwhile come back at the first
        // check after a restart.
        if (respawnCoroutine) StopCoroutine(respawnCoroutine);
        respawnCoroutine = {};
        respawningInProgress = false;
    }
}

void ItemRespawner::ReportItemForRespawn(GlobalItemID itemId, const engine::Vector3& position,
                                         const engine::Quaternion& rotation) {
    // With the default delay of 300, an item reported at time 40 is due at 340, one unit above the
    // reported position.
    tempItemRespawnData = {itemId, engine::Time::time() + respawnTime_InSeconds, position + engine::Vector3(0, 1, 0), rotation};
    itemForRespawns.push_back(tempItemRespawnData);
}

void ItemRespawner::RespawnDueItems() {
    auto* gm = Tarnwick::GameManager::Instance();
    // Looking only at the front is enough while the delay stays the same, since entries are then
    // queued in order of due time.
    while (!itemForRespawns.empty() && itemForRespawns.front().respawnTime <= engine::Time::time()) {
        // Copied before the pop, which destroys the queued element; the reference below points to
        // this copy.
        tempItemRespawnDataRefForRespawning = itemForRespawns.front();
        itemForRespawns.pop_front();
        if (!gm) continue;
        const ItemForRespawn& e = tempItemRespawnDataRefForRespawning;
        Item* item = nullptr;
        if (IdConverter::IsFoodID(e.ItemID))
            item = gm->objectPool.GetFood(IdConverter::ToFoodID(e.ItemID), e.position);
        else if (IdConverter::IsFuelID(e.ItemID))
            item = gm->objectPool.GetFuel(IdConverter::ToFuelID(e.ItemID), e.position);
        else if (IdConverter::IsTradingItemID(e.ItemID))
            item = gm->objectPool.GetTrading(IdConverter::ToTradingItemID(e.ItemID), e.position);
        spawnItemTempRef = item;
        if (!item) continue;
        item->transform()->SetPosition(e.position);
        item->transform()->SetRotation(e.rotation);
        // Gives the returned item the same link that AttachItems gives to placed ones.
        item->itemRespawner = this;
    }
}

engine::Routine ItemRespawner::RespawnRoutine() {
    for (;;) {
        RespawnDueItems();
        // An interval of zero or less becomes one second, so the loop keeps a real pause between
        // checks.
        co_await engine::WaitForSeconds{checkForRespawnInterval_InSeconds > 0 ? checkForRespawnInterval_InSeconds : 1.0f};
    }
}

void ItemRespawner::AttachItems() {
    validItemsForRespawning.clear();
    for (Item* item : GetComponentsInChildren<Item>(true)) {
        const bool kept = std::find(itemTypesForRespawning.begin(), itemTypesForRespawning.end(), item->itemType) !=
                          itemTypesForRespawning.end();
        // Items of other kinds have their link cleared, so running this again after changing the
        // list of kinds also removes old links.
        item->itemRespawner = kept ? this : nullptr;
        if (kept) validItemsForRespawning.emplace_back(item);
    }
}

void ItemRespawner::DetachItems() {
    for (auto& item : validItemsForRespawning)
        if (item) item->itemRespawner.Reset();
    validItemsForRespawning.clear();
}
