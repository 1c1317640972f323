/*
 * Wakes an item's body and clears its outline on enable, and puts the body to sleep on disable.
 * Both are optional.
 */
#include "game/core/Item/Item.h"

#include "engine/core/GameObject.h"
#include "game/world/Bush/BushFruitSpawnPoint.h"

void Item::OnEnable() {
    if (outLine) UnSelected();
    if (itemRb) itemRb->WakeUp();
}

void Item::OnDisable() { SleepBody(); }

void Item::SleepBody() {
    if (!itemRb) return;
    itemRb->SetIsKinematic(false);
    itemRb->Sleep();
}

void Item::IsSelected() {
    if (outLine) outLine->SetEnabled(true);
}

void Item::UnSelected() {
    if (outLine) outLine->SetEnabled(false);
}

void Item::SetBushSpawnPoint(BushFruitSpawnPoint* spot) { bushSpawnPoint = spot; }

// activeSelf stays true when only a parent is switched off; objects being destroyed don't count
// either.
bool Item::DisabledOnItsOwn() const {
    const engine::GameObject* go = gameObject();
    return !go->activeSelf() && !go->IsPendingDestroy() && !go->IsDying();
}
