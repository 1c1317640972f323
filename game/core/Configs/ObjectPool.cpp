/*
 * Hands out game objects from pools, one pool per authored template, and takes them back. A typed
 * getter turns its id into a list position, the position is checked, and the template found there
 * is represented by one inactive instance that selects the pool in FastPoolManager. Returning an
 * object looks up the template by id again, so it has to come back under the id it was taken with.
 * A template that is absent is logged and gives null. User interface slots bypass the pools: they
 * are instantiated directly, and only outfit slots are remembered for reuse.
 */
#include "game/core/Configs/ObjectPool.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/core/Item/ContructionID.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "game/core/Others/Effect.h"
#include "game/creatures/Enemy/Enemy.h"
#include "packages/core/FastPool/FastPoolManager.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Ostrel::Core::FastPoolManager;

namespace {
// Uses the enumerator's own number as a list position, so renumbering an enum or reordering an
// authored list changes which template an id selects.
template <ReflectedEnum E>
int Index(E id) {
    return static_cast<int>(static_cast<std::underlying_type_t<E>>(id));
}
template <ReflectedEnum E>
std::string Name(E id) {
    return ToString(id);
}
constexpr int kEffectPreload = 5;
constexpr int kObjectPreload = 5;  // a pool keyed by a plain object makes five in advance
}  // namespace

ObjectPool::Template ObjectPool::At(const std::vector<Template>& list, int index, std::string_view family,
                                    std::string_view id) {
    // The negative test has to precede the conversion to size_t, where -1 would become a huge
    // index. An empty entry inside the list is treated like an index out of range.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) {
        engine::EngineLog::Errorf("[ObjectPool] no {} template for {} (index {}, {} authored)", family, id, index,
                                  list.size());
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

// Keeps one instance per template in templateObjects_. That object is what the pool manager is
// asked with, so spawning and returning must both go through here to reach the same pool.
GameObject* ObjectPool::TemplateObject(Template templ) {
    if (!templ) return nullptr;
    auto& ref = templateObjects_[templ];
    // A cached reference that no longer leads to an object falls through, and the instance is made
    // again in the same map entry.
    if (ref) return ref.get();
    engine::Lifecycle::Batch batch;
    if (!templateHolder_) {
        GameObject* holder = GameObject::Create("ObjectPoolTemplates");
        // Has to be switched off before the first template is instantiated below it.
        holder->SetActive(false);
        templateHolder_ = holder;
    }
    // Under an inactive holder the template's own code never runs.
    ref = engine::Instantiate(templ, templateHolder_->transform());
    return ref.get();
}

// Goes from the template to its inactive instance, then to the pool, then to a pooled object. A
// failure at any step gives null, so callers have to test the result.
GameObject* ObjectPool::Spawn(Template templ, const Vector3& position, const Quaternion& rotation, int preload) {
    GameObject* source = TemplateObject(templ);
    if (!source) return nullptr;
    Ostrel::Core::FastPool* pool = FastPoolManager::GetPool(source, preload, true);
    if (!pool) return nullptr;
    GameObject* go = pool->FastInstantiate(position, rotation, nullptr);
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    // A user may have parented the object before it came back; it is handed out unparented.
    if (t->parent()) t->SetParent(nullptr, false);
    // Done after the unparenting, so the requested pose holds whatever the change of parent did to
    // the transform.
    t->SetPositionAndRotation(position, rotation);
    return go;
}

// The counterpart of Spawn: the template picks the pool, and a null template leaves the object
// switched off outside any pool.
void ObjectPool::Return(Template templ, GameObject* object, int preload) {
    // Comes first because the steps below touch the object, which may have been destroyed by its
    // user in the meantime.
    if (!engine::Object::IsAlive(object)) {
        engine::Debug::LogWarning("[ObjectPool] returning an object that no longer exists");
        return;
    }
    GameObject* source = TemplateObject(templ);
    if (!source) {
        // No pool can take it back; it leaves the world rather than stay behind active.
        object->SetActive(false);
        return;
    }
    if (Ostrel::Core::FastPool* pool = FastPoolManager::GetPool(source, preload, true)) pool->FastDestroy(object);
}

namespace {
// Passes a failed spawn on as null, which lets the getters wrap Spawn without a test of their own.
template <class C>
C* ComponentOf(GameObject* go) {
    return go ? go->GetComponent<C>() : nullptr;
}
}  // namespace

Item* ObjectPool::GetWeapon(WeaponID id, const Vector3& p) {
    return ComponentOf<Item>(Spawn(At(Weapon, Index(id), "Weapon", Name(id)), p, Quaternion::identity()));
}
// The id has to be the one given to GetWeapon; another id selects another template, and with it
// another pool.
void ObjectPool::DestroyWeapon(WeaponID id, GameObject* o) { Return(At(Weapon, Index(id), "Weapon", Name(id)), o); }

Item* ObjectPool::GetFuel(FuelID id, const Vector3& p) {
    return ComponentOf<Item>(Spawn(At(Fuel, Index(id), "Fuel", Name(id)), p, Quaternion::identity()));
}
void ObjectPool::DestroyFuel(FuelID id, GameObject* o) { Return(At(Fuel, Index(id), "Fuel", Name(id)), o); }

Item* ObjectPool::GetTrading(TradingItemID id, const Vector3& p) {
    // This list has no entry for number 0, hence the shift: id 1 uses position 0, and id 0 gives
    // -1, which At logs and answers with null.
    return ComponentOf<Item>(Spawn(At(Trading, Index(id) - 1, "Trading", Name(id)), p, Quaternion::identity()));
}
void ObjectPool::DestroyTrading(TradingItemID id, GameObject* o) {
    // Needs the same shift as the getter. Without it an object taken for id 3 from position 2
    // would go to the pool of position 3.
    Return(At(Trading, Index(id) - 1, "Trading", Name(id)), o);
}

Item* ObjectPool::GetFood(FoodID id, const Vector3& p) {
    // Food ids are shifted by one like the trading ids, in the getter and in the return alike.
    return ComponentOf<Item>(Spawn(At(Food, Index(id) - 1, "Food", Name(id)), p, Quaternion::identity()));
}
void ObjectPool::DestroyFood(FoodID id, GameObject* o) { Return(At(Food, Index(id) - 1, "Food", Name(id)), o); }

Item* ObjectPool::GetBag(BagID id, const Vector3& p) {
    return ComponentOf<Item>(Spawn(At(Bag, Index(id), "Bag", Name(id)), p, Quaternion::identity()));
}
void ObjectPool::DestroyBag(BagID id, GameObject* o) { Return(At(Bag, Index(id), "Bag", Name(id)), o); }

Item* ObjectPool::GetOtherItem(OtherItemID id, const Vector3& p) {
    return ComponentOf<Item>(Spawn(At(Other, Index(id), "Other", Name(id)), p, Quaternion::identity()));
}
void ObjectPool::DestroyOtherItem(OtherItemID id, GameObject* o) { Return(At(Other, Index(id), "Other", Name(id)), o); }

GameObject* ObjectPool::GetTree(TreeType type, const Vector3& p) {
    return Spawn(At(Trees, Index(type), "Trees", Name(type)), p, Quaternion::identity());
}
void ObjectPool::DestroyTree(TreeType type, GameObject* o) { Return(At(Trees, Index(type), "Trees", Name(type)), o); }

GameObject* ObjectPool::GetEnemy(EnemyID id, const Vector3& p) {
    return Spawn(At(enemy, Index(id), "enemy", Name(id)), p, Quaternion::identity());
}
void ObjectPool::EnemyReturnPool(EnemyID id, GameObject* o) {
    // Only an identifier that some template's own Enemy carries takes the object back.
    bool known = false;
    // The scan reads the id from each template's inactive instance, so it may create instances for
    // enemies that were not spawned yet. It stops at the first match.
    for (Template t : enemy) {
        GameObject* source = TemplateObject(t);
        const Enemy* e = source ? source->GetComponent<Enemy>() : nullptr;
        if (e && e->enemyID == id) {
            known = true;
            break;
        }
    }
    int i = Index(id);
    // The scan accepts a match at any position, so the id's own position still needs its range and
    // null checks. They are written out here instead of using At, which would log an error.
    if (!known || i < 0 || i >= static_cast<int>(enemy.size()) || !enemy[static_cast<std::size_t>(i)]) return;
    // A guard zone's or a cultist pack's creature stays with its owner: switched off, never back
    // in the free store, so no other spawner is handed it.
    if (const Enemy* e = o ? o->GetComponent<Enemy>() : nullptr; e && (e->guardZone || e->heldByPack)) {
        o->SetActive(false);
        return;
    }
    // Uses the position GetEnemy uses, not the one where the scan found its match, so the object
    // returns to the pool it was taken from.
    Return(enemy[static_cast<std::size_t>(i)], o);
}

namespace {
// Does for a single template field what At does for a list, except that it only logs. The null is
// passed on, and Spawn and Return each handle it.
ObjectPool::Template Single(ObjectPool::Template t, std::string_view field) {
    if (!t) engine::EngineLog::Errorf("[ObjectPool] no {} template", field);
    return t;
}
}  // namespace

GameObject* ObjectPool::GetBoss(const Vector3& p) { return Spawn(Single(TheWolf, "TheWolf"), p, Quaternion::identity()); }
void ObjectPool::BossReturnPool(GameObject* o) { Return(Single(TheWolf, "TheWolf"), o); }
GameObject* ObjectPool::GetSanta(const Vector3& p) { return Spawn(Single(Santa, "Santa"), p, Quaternion::identity()); }
void ObjectPool::SantaReturnPool(GameObject* o) { Return(Single(Santa, "Santa"), o); }
GameObject* ObjectPool::GetPlayerAI(const Vector3& p, const Quaternion& r) {
    return Spawn(Single(PlayerAI, "PlayerAI"), p, r);
}
void ObjectPool::DestroyPlayerAI(GameObject* o) { Return(Single(PlayerAI, "PlayerAI"), o); }

GameObject* ObjectPool::GetContruction(GlobalItemID id, const Vector3& p, const Quaternion& r) {
    // Callers hold a global item id, but the list is ordered by construction id, so the converted
    // number is the position. An id with no construction counterpart ends here with null.
    auto c = IdConverter::TryConvert<ContructionID>(id);
    if (!c) {
        engine::EngineLog::Errorf("[ObjectPool] {} is not a construction", Name(id));
        return nullptr;
    }
    return Spawn(At(contruction, Index(*c), "contruction", Name(*c)), p, r);
}
void ObjectPool::DestroyContruction(GlobalItemID id, GameObject* o) {
    // The same conversion as in the getter, so both directions arrive at the same list entry.
    auto c = IdConverter::TryConvert<ContructionID>(id);
    if (!c) {
        engine::EngineLog::Errorf("[ObjectPool] {} is not a construction", Name(id));
        return;
    }
    Return(At(contruction, Index(*c), "contruction", Name(*c)), o);
}

GameObject* ObjectPool::GetBullet(BulletID id, const Vector3& p, const Quaternion& r) {
    return Spawn(At(bullets, Index(id), "bullets", Name(id)), p, r);
}
void ObjectPool::DestroyBullet(BulletID id, GameObject* o) { Return(At(bullets, Index(id), "bullets", Name(id)), o); }
GameObject* ObjectPool::InstantiateEBolt(const Vector3& p, const Quaternion& r) { return Spawn(Single(EBolts, "EBolts"), p, r); }
void ObjectPool::DestroyEBolt(GameObject* o) { Return(Single(EBolts, "EBolts"), o); }

GameObject* ObjectPool::InstantiatePet(PetType type, const Vector3& p) {
    return Spawn(At(Pets, Index(type), "Pets", Name(type)), p, Quaternion::identity());
}
void ObjectPool::DestroyPet(PetType type, GameObject* o) { Return(At(Pets, Index(type), "Pets", Name(type)), o); }
// Chosen by the type of the id: with a BulletID the object goes back to the bullet pools, not to
// those of the Pets list.
void ObjectPool::DestroyPet(BulletID id, GameObject* o) { DestroyBullet(id, o); }

GameObject* ObjectPool::InstantiateVehicle(VehicleType type, const Vector3& p) {
    return Spawn(At(Vehicles, Index(type), "Vehicles", Name(type)), p, Quaternion::identity());
}
void ObjectPool::DestroyVehicle(VehicleType type, GameObject* o) {
    Return(At(Vehicles, Index(type), "Vehicles", Name(type)), o);
}

Tarnwick::Effect* ObjectPool::InstantiateEffect(Tarnwick::EffectType type, const Vector3& p) {
    return ComponentOf<Tarnwick::Effect>(
        Spawn(At(Effects, Index(type), "Effects", Name(type)), p, Quaternion::identity(), kEffectPreload));
}
void ObjectPool::DestroyEffect(Tarnwick::EffectType type, GameObject* o) {
    // Passes the preload count of InstantiateEffect, so both directions ask for the pool with
    // equal arguments.
    Return(At(Effects, Index(type), "Effects", Name(type)), o, kEffectPreload);
}

GameObject* ObjectPool::GetUFO(const Vector3& p) {
    return Spawn(Single(ufoPrefab, "ufoPrefab"), p, Quaternion::identity(), kObjectPreload);
}
void ObjectPool::DestroyUFO(GameObject* o) { Return(Single(ufoPrefab, "ufoPrefab"), o, kObjectPreload); }

// Makes a new object on each call and has no pooled return, so the slot's life is up to its user.
// Single serves here only to test the template and log the field's name.
GameObject* ObjectPool::NewSlot(Template templ, engine::Transform* parent, std::string_view name) {
    if (!Single(templ, name)) return nullptr;
    GameObject* go = engine::Instantiate(templ, parent);
    // Covers a template that was stored switched off.
    if (go) go->SetActive(true);
    return go;
}

GameObject* ObjectPool::GetSlotInventory(engine::Transform* parent) { return NewSlot(inventorySlot, parent, "inventorySlot"); }
GameObject* ObjectPool::GetSlotWp(engine::Transform* parent) { return NewSlot(weaponSlot, parent, "weaponSlot"); }
GameObject* ObjectPool::GetCraftSlot(engine::Transform* parent) { return NewSlot(craftSlot, parent, "craftSlot"); }
GameObject* ObjectPool::GetSlotPet(engine::Transform* parent) { return NewSlot(petSlot, parent, "petSlot"); }
GameObject* ObjectPool::GetSlotVehicle(engine::Transform* parent) { return NewSlot(slotVehicle, parent, "slotVehicle"); }
GameObject* ObjectPool::GetContructionSlot(engine::Transform* parent) {
    return NewSlot(contructionSlot, parent, "contructionSlot");
}

// Keeps one slot per character type. The parent matters only when the slot is created; a later
// call with another parent gets the existing slot where it is.
GameObject* ObjectPool::GetSlotOutfit(CharacterType type, engine::Transform* parent) {
    auto it = slotOutfitPool.find(type);
    // A slot whose panel went with its scene is made again.
    if (it != slotOutfitPool.end() && it->second) {
        GameObject* slot = it->second.get();
        if (!slot->activeSelf()) slot->SetActive(true);
        return slot;
    }
    GameObject* slot = NewSlot(SlotOutfits, parent, "SlotOutfits");
    // Only a slot that was really made is remembered, so a failed attempt is repeated on the next
    // call.
    if (slot) slotOutfitPool[type] = slot;
    return slot;
}
