#pragma once
// The templates of everything the game spawns and takes back, by family identifier. Each
// template has one pool (made on first use); "get" takes an object from it at a position,
// unparented and active, and "return" gives it back.
//
// Templates are named builders registered by the content. The pooled families whose
// components live above the game core (trees, enemies, bots, constructions, bullets, pets,
// vehicles, the saucer, the panel slots) are handed out as objects: the caller takes its component.
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs/ObjectPoolTypes.h"
#include "game/core/Item/BagID.h"
#include "game/core/Item/FoodID.h"
#include "game/core/Item/FuelID.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/OtherItemID.h"
#include "game/core/Item/TradingItemID.h"
#include "game/core/Item/WeaponID.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/EnemyID.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/VehicleType.h"

class Item;
namespace Tarnwick {
class Effect;
}

class ObjectPool {
public:
    using Template = const engine::Prefab*;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    using GameObject = engine::GameObject;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ObjectPool(ObjectPool&&) = default;
    ObjectPool& operator=(ObjectPool&&) = default;

    // Authored template lists, in identifier order without gaps (see each family's index rule).
    // Names that began with an underscore and a capital drop the underscore.
    std::vector<Template> Effects;    // by EffectType; [0] (None) is never requested
    std::vector<Template> Vehicles;   // by VehicleType
    std::vector<Template> Pets;       // by PetType
    std::vector<Template> BotVehicles;  // not read
    std::vector<Template> Weapon;     // by WeaponID
    std::vector<Template> Fuel;       // by FuelID
    std::vector<Template> Trading;    // by TradingItemID - 1
    std::vector<Template> Food;       // by FoodID - 1
    std::vector<Template> Bag;        // by BagID
    std::vector<Template> Other;      // by OtherItemID
    std::vector<Template> Trees;      // by TreeType
    std::vector<Template> enemy;      // by EnemyID
    std::vector<Template> contruction;  // by ContructionID
    std::vector<Template> bullets;    // by BulletID
    Template TheWolf = nullptr;
    Template Santa = nullptr;
    Template EBolts = nullptr;
    Template PlayerAI = nullptr;
    Template SlotOutfits = nullptr;
    Template craftSlot = nullptr;
    Template contructionSlot = nullptr;
    Template ufoPrefab = nullptr;
    Template inventorySlot = nullptr;
    Template weaponSlot = nullptr;
    Template petSlot = nullptr;
    Template slotVehicle = nullptr;

    // Outfit slots are kept and reused; the others are made afresh.
    std::map<CharacterType, engine::Ref<GameObject>> slotOutfitPool;

    Item* GetWeapon(WeaponID id, const Vector3& position);
    void DestroyWeapon(WeaponID id, GameObject* object);
    Item* GetFuel(FuelID id, const Vector3& position);
    void DestroyFuel(FuelID id, GameObject* object);
    Item* GetTrading(TradingItemID id, const Vector3& position);
    void DestroyTrading(TradingItemID id, GameObject* object);
    Item* GetFood(FoodID id, const Vector3& position);
    void DestroyFood(FoodID id, GameObject* object);
    Item* GetBag(BagID id, const Vector3& position);
    void DestroyBag(BagID id, GameObject* object);
    Item* GetOtherItem(OtherItemID id, const Vector3& position);
    void DestroyOtherItem(OtherItemID id, GameObject* object);

    GameObject* GetTree(TreeType type, const Vector3& position);
    void DestroyTree(TreeType type, GameObject* object);
    GameObject* GetEnemy(EnemyID id, const Vector3& position);
    // Only an identifier that has a template takes the object back; any other leaves it untouched.
    void EnemyReturnPool(EnemyID id, GameObject* object);
    GameObject* GetBoss(const Vector3& position);
    void BossReturnPool(GameObject* object);
    GameObject* GetSanta(const Vector3& position);
    void SantaReturnPool(GameObject* object);
    GameObject* GetPlayerAI(const Vector3& position, const Quaternion& rotation);
    void DestroyPlayerAI(GameObject* object);
    GameObject* GetContruction(GlobalItemID id, const Vector3& position, const Quaternion& rotation);
    void DestroyContruction(GlobalItemID id, GameObject* object);
    GameObject* GetBullet(BulletID id, const Vector3& position, const Quaternion& rotation);
    void DestroyBullet(BulletID id, GameObject* object);
    GameObject* InstantiateEBolt(const Vector3& position, const Quaternion& rotation);
    void DestroyEBolt(GameObject* object);
    GameObject* InstantiatePet(PetType type, const Vector3& position);
    void DestroyPet(PetType type, GameObject* object);
    void DestroyPet(BulletID id, GameObject* object);
    GameObject* InstantiateVehicle(VehicleType type, const Vector3& position);
    void DestroyVehicle(VehicleType type, GameObject* object);
    Tarnwick::Effect* InstantiateEffect(Tarnwick::EffectType type, const Vector3& position);
    void DestroyEffect(Tarnwick::EffectType type, GameObject* object);
    GameObject* GetUFO(const Vector3& position);
    void DestroyUFO(GameObject* object);

    GameObject* GetSlotInventory(engine::Transform* parent);
    GameObject* GetSlotWp(engine::Transform* parent);
    GameObject* GetCraftSlot(engine::Transform* parent);
    GameObject* GetSlotPet(engine::Transform* parent);
    GameObject* GetSlotVehicle(engine::Transform* parent);
    GameObject* GetContructionSlot(engine::Transform* parent);
    GameObject* GetSlotOutfit(CharacterType type, engine::Transform* parent);

    // The template at `index` of `list`, or none (with a logged error naming the family and id).
    static Template At(const std::vector<Template>& list, int index, std::string_view family, std::string_view id);
    // Takes an object of `templ` from its pool; none when the template or the pool is missing.
    GameObject* Spawn(Template templ, const Vector3& position, const Quaternion& rotation, int preload = 0);
    void Return(Template templ, GameObject* object, int preload = 0);

private:
    GameObject* TemplateObject(Template templ);
    GameObject* NewSlot(Template templ, engine::Transform* parent, std::string_view name);

    // Inactive copies of the templates, which the pools clone; rebuilt when their scene ends.
    std::map<Template, engine::Ref<GameObject>> templateObjects_;
    engine::Ref<GameObject> templateHolder_;
};
