/*
 * Reports a taken food to its respawner and its bush spot, then gives the object back to the pool.
 */
#include "game/core/Item/Food.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/world/Bush/BushFruitSpawnPoint.h"
#include "game/world/ItemRespawner/ItemRespawner.h"

void Food::ReportItemForRespawner() {
    SleepBody();
    if (itemRespawner)
        itemRespawner->ReportItemForRespawn(IdConverter::ToGlobalID(foodID), transform()->position(),
                                            transform()->rotation());
    if (bushSpawnPoint) {
        bushSpawnPoint->ReportFoodTaken(this);
        // The link is dropped once reported, so reuse from the pool can't report to this bush
        // again; itemRespawner is kept.
        bushSpawnPoint.Reset();
    }
}

void Food::ItemReturnPool() {
    // Already back in its pool: a second return would report a second respawn.
    if (!gameObject()->activeSelf()) return;
    // Reported first, so position and rotation are read before the pool gets the object.
    ReportItemForRespawner();
    if (auto* gm = Tarnwick::GameManager::Instance())
        gm->objectPool.DestroyFood(foodID, gameObject());
    else
        gameObject()->SetActive(false);
}
