/*
 * Throws a pooled copy of a trading item in an arc onto the bench and extracts when it lands. All
 * checks come before the item is taken from the pool, and the landing callback does the rest.
 */
#include "game/player/CharacterController/PlayerCraftHandle.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/GameManager.h"

void PlayerCraftHandle::DoExtractItem(GlobalItemID id) {
    auto* gm = Tarnwick::GameManager::Instance();
    const RawTradingItem* row = gm ? gm->GetTradingData(id) : nullptr;
    // Only trading items have a row; anything else has nothing to extract.
    if (!row || !row->CanExtract) return;
    auto* hub = Tarnwick::GameController::Instance();
    Craft_Bench* bench = hub ? hub->craftBench.get() : nullptr;
    if (!bench || !bench->extractPoint) {
        engine::Debug::LogWarning("[PlayerCraftHandle] No crafting bench to extract at");
        return;
    }

    const engine::Vector3 spawn = transform()->position() + transform()->forward() * 0.5f;
    Item* item = gm->objectPool.GetTrading(row->TradingItemID, spawn);
    if (!item) return;
    // Off for the flight, so triggers that look for items do not pick this one up on the way.
    if (item->coll) item->coll->SetEnabled(false);

    // The callbacks run later, when the item or the bench may be gone, so they hold Refs and test
    // them.
    engine::Ref<Item> flying(item);
    engine::Ref<Craft_Bench> target(bench);
    const TradingItemID poolId = row->TradingItemID;
    const engine::Vector3 end = bench->extractPoint->position() + engine::Vector3(0, 2, 0);
    engine::TransformTween::Jump(item->transform(), end, kJumpHeight, 1, kJumpDuration)
        .SetEase(engine::Ease::Linear)
        .OnStart([flying, spawn] {
            if (Item* i = flying.get()) i->transform()->SetPosition(spawn);
        })
        .OnComplete([flying, target, poolId, id] {
            Item* i = flying.get();
            if (i) {
                if (auto* manager = Tarnwick::GameManager::Instance()) manager->objectPool.DestroyTrading(poolId, i->gameObject());
            }
            // Extraction goes by id, so it happens even if the flying item has vanished.
            if (Craft_Bench* b = target.get()) b->Extract(id);
            // Switched back on so that the pooled item's next use starts with a working collider.
            if (i && i->coll) i->coll->SetEnabled(true);
        });
}
