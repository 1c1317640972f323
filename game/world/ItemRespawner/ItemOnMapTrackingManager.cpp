/*
 * Gathers the items among its children into a list and switches the tracking flag on each, passing
 * over entries whose item is gone.
 */
#include "game/world/ItemRespawner/ItemOnMapTrackingManager.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/Item/Item.h"

void ItemOnMapTrackingManager::CollectItems() {
    itemsOnMap.clear();
    for (Item* item : GetComponentsInChildren<Item>(true)) itemsOnMap.emplace_back(item);
}

void ItemOnMapTrackingManager::TrackingOn() {
    for (auto& item : itemsOnMap) {
        if (!item) continue;
        item->allowSendingTrackingMessage = true;
        // A body released here stays non-kinematic, as TrackingOff resets only the flag.
        if (item->itemRb) item->itemRb->SetIsKinematic(false);
    }
}

void ItemOnMapTrackingManager::TrackingOff() {
    for (auto& item : itemsOnMap)
        if (item) item->allowSendingTrackingMessage = false;
}
