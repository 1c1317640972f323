// The player's actions behind the head-up display's buttons: loot, eat, heal, feed the fire,
// cook, extract, throw away and rescue.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Item/Bag.h"
#include "game/core/Item/Food.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/OtherItem.h"
#include "game/core/Item/TradingItem.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/creatures/MissingKid/Kid.h"
#include "game/creatures/MissingKid/KidManager.h"
#include "game/player/CharacterController/PlayerCraftHandle.h"
#include "game/player/CharacterController/PlayerSight.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Item/Weapon/AmmoItem.h"
#include "game/player/Item/Weapon/Weapon.h"
#include "game/player/Level/LevelManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/player/Lookups.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/tracking/TrackingManager.h"

namespace Tarnwick {
namespace {

using lookup::Hud;

// Null when the UI manager or its panel does not exist, so callers test the result and drop the
// message.
WarningPanel* Warnings() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->warningPanel.get() : nullptr;
}


// Without a display the refresh is skipped; the loot itself does not depend on it.
void UpdateQuantitySlot(GlobalItemID id) {
    if (InGamePanel* hud = Hud()) hud->UpdateQuantitySlot(id);
}

// The flag on the item is the guard against double counting: it is cleared before the event goes
// out, so a further call for the same item sends nothing until the flag is set again. LootItem
// calls this after handing the item to its pool, so the item must still be readable then.
void TrackPickUp(Item& item, const char* family, std::string_view id) {
    if (!item.allowSendingTrackingMessage) return;
    item.allowSendingTrackingMessage = false;
    Ostrel::Tracking::TrackingManager::TrackEvent(std::string("player_collect_map_") + family, "picked_up_item_type",
                                                  std::string(EnumName(item.itemType)), "picked_up_item_id",
                                                  std::string(id));
}

// Each axis is drawn on its own from -1 to 1 and scaled by 5, so a draw of 0.4 gives 2 and no axis
// goes beyond 5 either way.
engine::Vector3 RandomTorque() {
    return engine::Vector3(engine::Random::Range(-1.f, 1.f) * 5, engine::Random::Range(-1.f, 1.f) * 5,
                           engine::Random::Range(-1.f, 1.f) * 5);
}

}  // namespace

// The controller's own reference wins; the hub's inventory is the fallback. The result is null
// when neither exists, so callers check it or call HasUnit first.
PlayerInventory* pThirdPersonController::Inventory_() const {
    if (_playerInventory) return _playerInventory.get();
    GameController* hub = GameController::Instance();
    return hub ? hub->PlayerInventory() : nullptr;
}

// A true result also proves that Inventory_() is not null. ButtonHeal, AddFuel and CookFood rely
// on this when they call ConsumeItem on it without a check of their own.
bool pThirdPersonController::HasUnit(GlobalItemID id) const {
    PlayerInventory* inventory = Inventory_();
    auto stack = inventory ? inventory->GetItemByID(id) : nullptr;
    return stack && stack->number > 0;
}

// Shared steps for stackable loot. The four callbacks hide the differences between item classes:
// the id, whether a stack exists, how to add, and which pool takes the object back. The item is
// destroyed last because the earlier callbacks still read its id.
template <class T>
void pThirdPersonController::HandleLoot(T* item, const std::function<GlobalItemID(T*)>& getGlobalID,
                                        const std::function<bool(T*)>& checkHave,
                                        const std::function<void(T*)>& addAction,
                                        const std::function<void(T*)>& destroyAction) {
    if (!item) return;
    PlayerInventory* inventory = Inventory_();
    // A full inventory only accepts an item it already holds. Leaving here runs neither callback,
    // so the object stays in the world and nothing is added.
    if (!inventory || (inventory->FullSlot() && !checkHave(item))) return;
    UpdateQuantitySlot(getGlobalID(item));
    addAction(item);
    destroyAction(item);
}

// Takes the selected item in a fixed order: check the selection and the space, store the item by
// its type, return the object to its pool, then forget it in the sight list and the selection. The
// item pointer is used to the end, after the pool has the object, so pooling must not free it.
void pThirdPersonController::LootItem() {
    Item* item = _currentSelected.get();
    // A selection that went back to its pool meanwhile must not be taken a second time.
    if (!item || !item->gameObject()->activeInHierarchy()) {
        _currentSelected = nullptr;
        return;
    }
    pThirdPersonAction* action = _pThirdPersonAction.get();
    if (action) action->_IsPutItem = false;
    PlayerInventory* inventory = Inventory_();
    GameManager* gm = GameManager::Instance();
    if (!inventory || !gm) return;
    // Weapons and bags pass even when the slots are full. A bag never becomes an entry here, it
    // only raises the slot count, and weapons are stored through AddWeapon instead of AddItem.
    if (inventory->FullSlot() && item->itemType != ItemType::Weapon && item->itemType != ItemType::Bag) {
        if (WarningPanel* w = Warnings()) w->ShowWarningFade("Your backpack is full!", WarningType::FullSlot, true, 0.2f);
        return;
    }
    // One transaction: the inventory and quick-bar records of a loot reach the disk together.
    PrefsFlushScope scope;
    // Fetched once up front, since the branches below pass this same object to the pool.
    engine::GameObject* object = item->gameObject();
    ObjectPool& pool = gm->objectPool;
    // Picked up goods go to the right hand only if it is empty or holds something that
    // ItemInBagPanel does not accept. Otherwise the player keeps what is in the hand and the loot
    // just goes into the inventory.
    auto intoHand = [this](ItemType type, GlobalItemID id) {
        if (currItemRH == GlobalItemID::None || !GameManager::ItemInBagPanel(currItemRH)) CustomItemOnRightHand(type, id);
    };
    bool tracked = true;
    // itemType picks the branch and the cast then confirms the class; if the two disagree, the
    // branch ends before anything is stored.
    switch (item->itemType) {
        case ItemType::Weapon: {
            auto* weapon = dynamic_cast<::Weapon*>(item);
            if (!weapon) break;
            const GlobalItemID id = IdConverter::ToGlobalID(weapon->weaponID);
            inventory->AddWeapon(std::make_shared<InventoryItem>(InventoryItem{ItemType::Weapon, id, 1}));
            // Unlike the other goods, a weapon is equipped at once whatever the hand holds.
            // Shields go left, so picking one up leaves the right hand as it was.
            if (gm->itemIsShield(id))
                CustomItemOnLeftHand(ItemType::Weapon, id);
            else
                CustomItemOnRightHand(ItemType::Weapon, id);
            if (gm->PlayerProfile()) gm->PlayerProfile()->playerCupBonusProfile.CheckForGrantingBonus_Item(id, gm->data);
            // The pool is chosen by weaponID, so the id must be the one the object was spawned
            // under.
            pool.DestroyWeapon(weapon->weaponID, object);
            TrackPickUp(*item, "weapon", EnumName(weapon->weaponID));
            break;
        }
        case ItemType::Food: {
            auto* food = dynamic_cast<::Food*>(item);
            if (!food) break;
            // The lambdas capture the inventory, pool and object of this call; HandleLoot runs
            // them before it returns, so the references to locals stay valid.
            HandleLoot<::Food>(
                food, [](::Food* f) { return IdConverter::ToGlobalID(f->foodID); },
                [inventory](::Food* f) { return inventory->CheckHaveFood(f->foodID); },
                [inventory](::Food* f) { inventory->AddItemByType(ItemType::Food, f->foodID); },
                [&pool, object](::Food* f) { pool.DestroyFood(f->foodID, object); });
            // Done after HandleLoot so that the inventory already holds the food when it appears
            // in the hand.
            intoHand(ItemType::Food, IdConverter::ToGlobalID(food->foodID));
            // Food is the one type in this switch that reports its removal to a respawner.
            food->ReportItemForRespawner();
            TrackPickUp(*item, "food", EnumName(food->foodID));
            break;
        }
        case ItemType::Fuel: {
            auto* fuel = dynamic_cast<::Fuel*>(item);
            if (!fuel) break;
            // Same sequence as for food, with the fuel calls in place of the food ones.
            HandleLoot<::Fuel>(
                fuel, [](::Fuel* f) { return IdConverter::ToGlobalID(f->fuelID); },
                [inventory](::Fuel* f) { return inventory->CheckHaveFuel(f->fuelID); },
                [inventory](::Fuel* f) { inventory->AddItemByType(ItemType::Fuel, f->fuelID); },
                [&pool, object](::Fuel* f) { pool.DestroyFuel(f->fuelID, object); });
            intoHand(ItemType::Fuel, IdConverter::ToGlobalID(fuel->fuelID));
            TrackPickUp(*item, "fuel", EnumName(fuel->fuelID));
            break;
        }
        case ItemType::Trading: {
            auto* trading = dynamic_cast<::TradingItem*>(item);
            if (!trading) break;
            engine::Debug::Log(std::string(EnumName(trading->tradingItemID)));
            // Trading goods stack too, so they share the same steps and the same rule for the
            // hand.
            HandleLoot<::TradingItem>(
                trading, [](::TradingItem* t) { return IdConverter::ToGlobalID(t->tradingItemID); },
                [inventory](::TradingItem* t) { return inventory->CheckHaveTrading(t->tradingItemID); },
                [inventory](::TradingItem* t) { inventory->AddItemByType(ItemType::Trading, t->tradingItemID); },
                [&pool, object](::TradingItem* t) { pool.DestroyTrading(t->tradingItemID, object); });
            intoHand(ItemType::Trading, IdConverter::ToGlobalID(trading->tradingItemID));
            TrackPickUp(*item, "trading", EnumName(trading->tradingItemID));
            break;
        }
        case ItemType::Bag: {
            auto* bag = dynamic_cast<::Bag*>(item);
            if (!bag) break;
            // The slot count can only grow. With 12 slots, a bag row of 20 raises the count to 20
            // and plays the effect, while a row of 8 changes nothing, though the bag is still
            // picked up.
            if (const RawBag* row = gm->GetBagData(bag->itemID); row && row->SlotNumber > inventory->SlotNumber) {
                inventory->SlotNumber = row->SlotNumber;
                if (InGamePanel* hud = Hud()) hud->PlayUpgradeEffect();
            }
            if (gm->PlayerProfile())
                gm->PlayerProfile()->playerCupBonusProfile.CheckForGrantingBonus_Item(bag->itemID, gm->data);
            // SlotNumber was written directly rather than through one of the inventory's add
            // methods, so the save is requested here.
            inventory->SaveInventory();
            if (InGamePanel* hud = Hud()) hud->UpdateText();
            // The bag pool is keyed by BagID. An id with no such counterpart cannot be pooled, so
            // its object is only switched off, which also makes the active check at the top refuse
            // it later.
            if (auto bagID = IdConverter::TryConvert<BagID>(bag->itemID))
                pool.DestroyBag(*bagID, object);
            else
                object->SetActive(false);
            TrackPickUp(*item, "bag", EnumName(bag->itemID));
            break;
        }
        case ItemType::Other: {
            auto* other = dynamic_cast<::OtherItem*>(item);
            if (!other) break;
            const GlobalItemID id = other->ItemID;
            // Both ways out of this branch end with this step. It falls back to switching the
            // object off when the id has no OtherItemID.
            auto returnToPool = [&] {
                if (auto otherID = IdConverter::TryConvert<OtherItemID>(id))
                    pool.DestroyOtherItem(*otherID, object);
                else
                    object->SetActive(false);
            };
            // Ammo is counted in the player profile and takes no inventory slot, so this path
            // leaves before an entry is built and sends no pick-up event.
            if (GameManager::isAmmo(id)) {
                if (auto* ammo = dynamic_cast<::AmmoItem*>(item); ammo && gm->PlayerProfile())
                    gm->PlayerProfile()->ammoProfile.EditAmmoCount(ammo->AmmoType, ammo->Amount, true);
                returnToPool();
                tracked = false;
                break;
            }
            auto entry = std::make_shared<InventoryItem>(InventoryItem{ItemType::Other, id, 1});
            // Ids that pass isFL are stored the way weapons are, although their item type is
            // Other.
            if (GameManager::isFL(id)) {
                inventory->AddWeapon(entry);
            } else {
                inventory->AddItem(entry);
                // Read back from the inventory after the add instead of being incremented, so the
                // cached number follows the real count whichever item was taken.
                KeyNumber = inventory->GetCount(GlobalItemID::Key);
            }
            UpdateQuantitySlot(id);
            returnToPool();
            TrackPickUp(*item, "other", EnumName(id));
            break;
        }
        default: tracked = false; break;
    }
    (void)tracked;
    // The sight keeps its own list of items in range. The looted one has to leave it, or the list
    // would go on offering an object that is back in its pool. UnSelected runs before the erase,
    // while the entry still exists.
    if (PlayerSight* sight = _playerSight.get()) {
        auto& inRange = sight->_itemsInRange;
        auto it = std::find_if(inRange.begin(), inRange.end(), [item](const engine::Ref<Item>& r) { return r.get() == item; });
        if (it != inRange.end()) {
            item->UnSelected();
            inRange.erase(it);
        }
    }
    _currentSelected = nullptr;
    if (action) action->_IsPutItem = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::pickUp);
}

// Starts a meal that finishes in three separate places: a tween for the harm of raw food, a tween
// for the hunger, and a coroutine that takes the unit from the inventory once the eating flag
// drops. The effects therefore begin before the food is used up, and _pendingMeal records the debt
// in between.
void pThirdPersonController::EatFood(GlobalItemID id) {
    pThirdPersonAction* action = _pThirdPersonAction.get();
    PlayerElements* stats = playerElements.get();
    GameManager* gm = GameManager::Instance();
    // _IsEating keeps a second meal from starting while one is under way, which would overwrite
    // _pendingMeal and _mealRoutine and lose the first debt.
    if ((action && action->_IsEating) || !stats || !gm) return;
    const RawFood* row = gm->GetFoodData(id);
    if (!row) {
        engine::Debug::Log("Food is null");
        return;
    }
    // Food that could still be cooked counts as raw and costs HP.
    if (row->CanCook) {
        // With 50 HP and a harm of 20 the target is 30 and the tween moves HP by -20. With 12 HP
        // the raw result of -8 is clamped to 0, so the tween moves by -12 and the meal kills. The
        // inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
        // its bounds are reversed.
        const float target = std::clamp(stats->HP() - row->HarmfulHP, 0.f, std::max(stats->MaxHP(), 0.f));
        engine::Ref<pThirdPersonController> self(this);
        engine::Ref<PlayerElements> elements(stats);
        // The harm moves HP by its own change, so a bite during the meal still counts.
        if (stats->_mealHpTween) stats->_mealHpTween.Kill();
        // An earlier harm tween is killed first, because two relative changes running together
        // would add up.
        stats->_mealHpTween =
            stats->TweenHpBy(target - stats->HP(), 0.3f, engine::Ease::Linear).OnComplete([self, elements] {
                // Either object may be destroyed during the 0.3 seconds, so both references are
                // tested again before use.
                if (!self || !elements) return;
                elements->CurrentHPText();
                // The HP is read afresh here rather than taken from the computed target, so damage
                // received during the tween can also bring about the death.
                if (elements->HP() <= 0) {
                    // A player already dead is not killed again.
                    if (!self->_pThirdPersonAction || !self->_pThirdPersonAction->_IsDie) self->Die();
                } else if (WarningPanel* w = Warnings()) {
                    w->ShowWarning("Eating raw meat is harmful!", WarningType::Hurt, -1, false, 3, 0.5f);
                }
            });
    }
    if (action) action->_IsEating = true;
    // This is the flag the coroutine waits on; it must be true before the routine starts, or the
    // food would be consumed immediately.
    eating = true;
    // A hunger value of 90 plus 25 points with a maximum of 100 ends at 100; the surplus is lost.
    const float hungerTarget = std::clamp(stats->_hungerPoint + row->HungryPoint, 0.f, std::max(stats->maxHunger, 0.f));
    // Judged by the value the tween will reach, so the effect stops as the meal begins, not when
    // the bar has filled.
    if (hungerTarget > 10) stats->StopHungryEffect();
    stats->eating = true;
    engine::Ref<PlayerElements> elements(stats);
    // Getter and setter look the stats up through the reference on every call, so a tween that
    // outlives them writes nothing.
    engine::Tween::To<float>([elements] { return elements ? elements->_hungerPoint : 0.f; },
                             [elements](float v) {
                                 if (elements) elements->_hungerPoint = v;
                             },
                             hungerTarget, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(stats)
        .OnComplete([elements] {
            // The flag on the stats covers only the hunger tween; the controller's own eating flag
            // is separate and ends the meal.
            if (elements) elements->eating = false;
        });
    // Recorded so that ResetTransientActions can still charge the food if death or a revive stops
    // the routine before it gets there.
    _pendingMeal = id;
    _mealRoutine = StartCoroutine(ConsumeWhenEaten(id));
}

// Waits for the eating flag to drop, then pays for the meal. The debt and the routine handle are
// cleared before ConsumeItem, so a later reset finds neither a unit to charge again nor a finished
// routine to stop.
engine::Routine pThirdPersonController::ConsumeWhenEaten(GlobalItemID id) {
    co_await engine::WaitUntil{[this] { return !eating; }};
    _pendingMeal = GlobalItemID::None;
    _mealRoutine = {};
    if (PlayerInventory* inventory = Inventory_()) inventory->ConsumeItem(id);
}

void pThirdPersonController::ButtonHeal(GlobalItemID id) {
    PlayerElements* stats = playerElements.get();
    // A running heal blocks another one, so repeated presses do not use up further units.
    if (!stats || stats->IsHealing || !HasUnit(id)) return;
    Inventory_()->ConsumeItem(id);
    stats->HealInstant(30, 0.5f);
    if (pThirdPersonAction* action = _pThirdPersonAction.get()) action->_IsPutItem = true;
}

void pThirdPersonController::AddFuel(GlobalItemID id) {
    // An id that is not a fuel is refused before anything is consumed.
    const auto fuel = IdConverter::TryConvert<FuelID>(id);
    if (!fuel || !HasUnit(id)) return;
    // Groups the records written by the consumption and by the experience gain into one flush.
    PrefsFlushScope scope;
    Inventory_()->ConsumeItem(id);
    AddBurnableToCampfire burnable(*fuel);
    // The record is a local, so it lives only until this method returns.
    Ostrel::Core::EventManager::Instance().Raise(burnable);
    if (GameController* hub = GameController::Instance(); hub && hub->LevelManager)
        hub->LevelManager->GainExpFromAddFuel(*fuel);
    if (pThirdPersonAction* action = _pThirdPersonAction.get()) action->_IsPutItem = true;
}

// Every condition is tested before the raw unit is consumed: a burning fire, a known food, a
// cooked product and a unit in stock. A refusal therefore costs the player nothing.
void pThirdPersonController::CookFood(GlobalItemID id) {
    GameController* hub = GameController::Instance();
    CampfireScript* campfire = hub ? hub->Campfire() : nullptr;
    // A campfire with no experience counts as unlit.
    if (!campfire || campfire->campfireExperience <= 0) {
        if (WarningPanel* w = Warnings())
            w->ShowWarning("Start the fire first!", WarningType::NeedBetterAxe, -1, false, 3, 0.4f);
        return;
    }
    GameManager* gm = GameManager::Instance();
    const RawFood* row = gm ? gm->GetFoodData(id) : nullptr;
    const auto raw = IdConverter::TryConvert<FoodID>(id);
    if (!row || !raw) {
        engine::Debug::Log("Food is null");
        return;
    }
    if (row->CookedProduct == FoodID::None) {
        engine::Debug::LogFormat("[pThirdPersonController] {} cooks into nothing", ToString(id));
        return;
    }
    if (!HasUnit(id)) return;
    if (pThirdPersonAction* action = _pThirdPersonAction.get()) action->_IsPutItem = true;
    Inventory_()->ConsumeItem(id);
    CookingThrow(*raw, row->CookedProduct, campfire);
}

// Throws the raw food at the fire and swaps it for the cooked one when the jump ends. The
// callbacks read spawnPos, endPos and randomTorque from the controller when they run, while the
// ids and the outward direction travel in their own copy.
void pThirdPersonController::CookingThrow(FoodID rawID, FoodID cookedID, CampfireScript* campfire) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !campfire) return;
    engine::Transform* spawn = itemSpawnPoint ? itemSpawnPoint->transform() : transform();
    spawnPos = spawn->position();
    randomTorque = RandomTorque();
    // The target lies 2 units above the campfire's origin, and the cooked item later appears at
    // the same point.
    endPos = campfire->transform()->position() + engine::Vector3(0, 2, 0);
    engine::Vector2 circle = engine::Random::insideUnitCircle();
    // A random point almost at the centre has no usable direction to normalise, so anything
    // shorter than 0.0001 is replaced by the x axis.
    if (circle.sqrMagnitude() < 1e-8f) circle = engine::Vector2(1, 0);
    circle = circle.normalized();
    // The flat part has length 1 and so does the height, so the cooked food leaves at 45 degrees
    // upward. A circle of (1, 0) gives about (0.71, 0.71, 0).
    const engine::Vector3 outward = engine::Vector3(circle.x, 1, circle.y).normalized();

    Item* rawItem = gm->objectPool.GetFood(rawID, spawnPos);
    if (!rawItem) {
        engine::Debug::LogErrorFormat("[pThirdPersonController] no food template for {}; nothing is thrown",
                                      ToString(rawID));
        return;
    }
    // The tween moves the item, so its collider is off during the flight to keep it from pushing
    // things or being stopped. It is switched on again once the item is back in the pool, ready
    // for the next use.
    if (rawItem->coll) rawItem->coll->SetEnabled(false);
    // Copied into both callbacks. The references let them notice that the item or the player is
    // gone, which plain pointers could not.
    struct Throw {
        engine::Ref<Item> raw;
        engine::Ref<pThirdPersonController> self;
        FoodID rawID;
        FoodID cookedID;
        engine::Vector3 outward;
    };
    const Throw t{rawItem, this, rawID, cookedID, outward};
    engine::TransformTween::Jump(rawItem->transform(), endPos, 2, 1, 0.6f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(rawItem)
        .OnStart([t] {
            if (!t.raw || !t.self) return;
            t.raw->transform()->SetPosition(t.self->spawnPos);
            if (t.raw->itemRb) t.raw->itemRb->AddTorque(t.self->randomTorque, engine::ForceMode::Impulse);
        })
        .OnComplete([t] {
            GameManager* gm = GameManager::Instance();
            if (!gm || !t.raw || !t.self) return;
            pThirdPersonController* self = t.self.get();
            // The raw item goes back before the cooked one is fetched, so the two are not shown
            // together.
            gm->objectPool.DestroyFood(t.rawID, t.raw->gameObject());
            if (t.raw->coll) t.raw->coll->SetEnabled(true);
            Item* cooked = gm->objectPool.GetFood(t.cookedID, self->endPos);
            if (!cooked) {
                engine::Debug::LogErrorFormat("[pThirdPersonController] no food template for {}; nothing is cooked",
                                              ToString(t.cookedID));
                return;
            }
            cooked->transform()->SetPosition(self->endPos);
            cooked->transform()->SetRotation(
                engine::Quaternion::Euler(0, static_cast<float>(engine::Random::Range(120, 180)), 0));
            // A new spin is drawn for the cooked item, so it does not repeat that of the raw one.
            self->randomTorque = RandomTorque();
            if (engine::Rigidbody* rb = cooked->itemRb.get()) {
                rb->AddForce(t.outward * 12, engine::ForceMode::Impulse);
                const engine::Vector3 centre =
                    self->itemSpawnPoint ? self->itemSpawnPoint->transform()->position() : self->spawnPos;
                rb->AddExplosionForce(engine::Random::Range(3.f, 4.f), centre, 1.5f, 0.5f, engine::ForceMode::Impulse);
                rb->AddTorque(self->randomTorque, engine::ForceMode::Impulse);
                // Adds the gravity vector to the velocity once, as much speed as one second of
                // falling would give, which shortens the arc of the ejected food.
                rb->SetVelocity(rb->velocity() + engine::Physics::gravity());
            }
            if (self->coll) self->coll->SetEnabled(true);
        });
}

void pThirdPersonController::Extract() {
    // Copied first, so the extraction works on the same id even if consuming the last unit changes
    // what the hand holds.
    const GlobalItemID id = currItemRH;
    PrefsFlushScope scope;
    if (PlayerInventory* inventory = Inventory_()) inventory->ConsumeItem(id);
    if (PlayerCraftHandle* craft = _craftHandle.get()) craft->DoExtractItem(id);
    if (pThirdPersonAction* action = _pThirdPersonAction.get()) action->_IsPutItem = true;
}

void pThirdPersonController::ThrowItem(Item* item) {
    if (!item) return;
    pThirdPersonAction* action = _pThirdPersonAction.get();
    if (action) action->_IsPutItem = false;
    engine::Transform* self = transform();
    // Half a unit ahead and 1.5 up, so the item starts in front of the player and off the ground.
    item->transform()->SetPosition(self->position() + self->forward() * 0.5f + engine::Vector3(0, 1.5f, 0));
    engine::Rigidbody* rb = item->itemRb.get();
    // An item without a rigid body is only placed there; the impulses below need one.
    if (!rb) return;
    // For a player facing along z, draws of 0 and 1 give (0, 1, 1), which normalises to a 45
    // degree throw. Normalising leaves the strength to the 6 to 8 impulse alone.
    const engine::Vector3 direction =
        (self->forward() + engine::Vector3(engine::Random::Range(-2.f, 2.f), engine::Random::Range(1.f, 2.f), 0))
            .normalized();
    if (action) action->_IsPutItem = true;
    // Leftover motion is cleared first, or it would add to the impulse and make the throw depend
    // on what the item did before.
    rb->SetVelocity(engine::Vector3::zero());
    rb->SetAngularVelocity(engine::Vector3::zero());
    rb->AddForce(direction * engine::Random::Range(6.f, 8.f), engine::ForceMode::Impulse);
    rb->AddTorque(engine::Random::onUnitSphere() * 5, engine::ForceMode::Impulse);
}

// Marks the kid as rescued before anything else reacts, so a second call for the same kid returns
// at the guard and is neither counted nor tracked twice.
void pThirdPersonController::RecuseKid() {
    Kid* kid = _currentKid.get();
    if (!kid || kid->_isRescued) return;
    // While this is set, FindTheKid leaves the arrow alone, so it keeps pointing at the campfire.
    // Die clears it.
    IsRecusingKid = true;
    kid->_isRescued = true;
    kid->ChangeState<KidFollowState>();
    if (kid->outLine) kid->outLine->SetEnabled(false);
    GameController* hub = GameController::Instance();
    if (ScrollingArrow* arrow = _scrollingArrow.get()) {
        arrow->gameObject()->SetActive(true);
        CampfireScript* campfire = hub ? hub->Campfire() : nullptr;
        arrow->target = campfire ? campfire->transform() : nullptr;
    }
    if (hub && hub->kidManager) hub->kidManager->RescueKid(kid);
    Ostrel::Tracking::TrackingManager::TrackEvent("kid_save", "saved_kid", std::string(EnumName(kid->type)));
}

// Points the arrow at the manager's current target, unless a kid is already being led home and the
// arrow is in use for the campfire.
void pThirdPersonController::FindTheKid() {
    if (IsRecusingKid) return;
    ScrollingArrow* arrow = _scrollingArrow.get();
    if (!arrow) return;
    GameController* hub = GameController::Instance();
    Kid* target = hub && hub->kidManager ? hub->kidManager->KidTarget() : nullptr;
    // No kid left to find: nothing to point at.
    if (!target) {
        arrow->gameObject()->SetActive(false);
        return;
    }
    arrow->gameObject()->SetActive(true);
    arrow->target = target->transform();
}

}  // namespace Tarnwick
