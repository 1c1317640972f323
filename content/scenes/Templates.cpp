/*
 * Builds the prefabs behind the object pool and lists them by walking the entries of each
 * identifier enum. For each entry, Fill asks a small factory for a template, ItemTemplate sets up
 * what all items share, and a setup callback adds what is particular to the family. Registration
 * goes through Once, so running it again refills the lists with the same prefabs. Slots follow
 * enum order, so reordering an enum also reorders its list.
 */
#include "content/scenes/Templates.h"
#include "content/scenes/TemplateOnce.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Item/Bag.h"
#include "content/scenes/CombatTemplates.h"
#include "content/scenes/RideBuilder.h"
#include "content/scenes/Visuals.h"
#include "game/core/Item/Food.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/OtherItem.h"
#include "game/core/Item/TradingItem.h"
#include "game/core/Others/Effect.h"
#include "game/player/Item/Weapon/AmmoItem.h"
#include "game/player/Item/Weapon/Gun.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Prefab;
using engine::Vector3;

constexpr int kItemLayer = 11;  // items: seen by the sight, not by the ground probe or the camera
// Shared by the collider and the visible cube, so the two stay the same size.
const engine::Vector3 kItemBody(0.5f, 0.5f, 0.5f);


// A world item: body, collider and outline, with the family component set up by `setup`.
template <class T, class Setup>
const Prefab* ItemTemplate(const std::string& name, ItemType type, Setup setup) {
    // The name is the registry key for all item families: if two enums had a member of the same
    // name, the second would get the first one's template. The captures are copies, so the builder
    // does not depend on this call's locals.
    return Once("Item_" + name, [name, type, setup] {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(kItemLayer);
        go->SetTag("Item");
        T* item = go->AddComponent<T>();
        item->itemType = type;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(kItemBody);  // the body's own size, so that a resting item's body is on the ground
        item->coll = box;
        item->itemRb = go->AddComponent<engine::Rigidbody>();
        auto* outline = go->AddComponent<Outline>();
        outline->OutlineWidth = 10;
        outline->precomputeOutline = true;
        item->SetOutLine(outline);
        // Runs after the shared fields are set, so a family can rely on them or override them.
        setup(*item);
        // Food is red and fuel brown; weapons, trading items, bags and the rest share the grey.
        const engine::Color tint = type == ItemType::Food ? engine::Color(0.85f, 0.2f, 0.2f)
                                   : type == ItemType::Fuel ? engine::Color(0.5f, 0.32f, 0.16f)
                                                            : engine::Color(0.75f, 0.75f, 0.8f);
        // On the items' layer, which renderer culling leaves alone.
        AddBody(go->transform(), "Body", engine::PrimitiveType::Cube, engine::Vector3::zero(), kItemBody, tint)
            ->SetLayer(kItemLayer);
        return go;
    });
}

// Lists one template per enum entry, without a slot for None. For None, A, B with skipNoneAtZero
// the list is [A, B], so A sits in slot 0 although it is the second entry. For A, B, None without
// it the list is [A, B] too, with slots equal to enum positions.
template <ReflectedEnum E, class Make>
void Fill(std::vector<ObjectPool::Template>& list, bool skipNoneAtZero, Make make) {
    // Drops the slots of an earlier call, which would otherwise be listed twice.
    list.clear();
    for (const auto& e : EnumEntries<E>()) {
        if (e.name == "None") {
            // Families whose None comes first keep no slot for it; the others end with it.
            if (skipNoneAtZero) continue;
            // Ends the list, so entries declared after None get no template. An enum that begins
            // with None must pass skipNoneAtZero, or its list stays empty.
            break;
        }
        list.push_back(make(e.value, std::string(e.name)));
    }
}
}  // namespace

void AuthorObjectPool(ObjectPool& pool) {
    Fill<WeaponID>(pool.Weapon, false, [](WeaponID id, const std::string& name) {
        // Guns need their own component type and setup; other weapons carry just their identifier.
        if (IsGun(id)) return ItemTemplate<Gun>(name, ItemType::Weapon, [id](Gun& g) { SetUpGun(g, id); });
        return ItemTemplate<Weapon>(name, ItemType::Weapon, [id](Weapon& w) { w.weaponID = id; });
    });
    Fill<FuelID>(pool.Fuel, false, [](FuelID id, const std::string& name) {
        return ItemTemplate<::Fuel>(name, ItemType::Fuel, [id](::Fuel& f) { f.fuelID = id; });
    });
    Fill<TradingItemID>(pool.Trading, true, [](TradingItemID id, const std::string& name) {
        return ItemTemplate<TradingItem>(name, ItemType::Trading, [id](TradingItem& t) { t.tradingItemID = id; });
    });
    Fill<FoodID>(pool.Food, true, [](FoodID id, const std::string& name) {
        return ItemTemplate<::Food>(name, ItemType::Food, [id](::Food& f) { f.foodID = id; });
    });
    Fill<BagID>(pool.Bag, false, [](BagID id, const std::string& name) {
        // Bags, like the other items below, store the converted global identifier, whereas
        // weapons, fuel, trading items and food keep the one of their own family.
        return ItemTemplate<::Bag>(name, ItemType::Bag, [id](::Bag& b) { b.itemID = IdConverter::ToGlobalID(id); });
    });
    Fill<OtherItemID>(pool.Other, false, [](OtherItemID id, const std::string& name) {
        // Ammunition shares this enum with ordinary items but needs a different component, so the
        // type is chosen per identifier.
        if (IsAmmoPickUp(id)) {
            return ItemTemplate<AmmoItem>(name, ItemType::Other, [id](AmmoItem& a) {
                a.ItemID = IdConverter::ToGlobalID(id);
                SetUpAmmoItem(a, id);
            });
        }
        return ItemTemplate<OtherItem>(name, ItemType::Other, [id](OtherItem& o) { o.ItemID = IdConverter::ToGlobalID(id); });
    });
    AuthorBullets(pool);
    AuthorRideTemplates(pool);

    pool.Effects.clear();
    for (const auto& e : EnumEntries<Tarnwick::EffectType>()) {
        if (e.value == Tarnwick::EffectType::None) {
            // Unlike in Fill, None keeps a slot here, so an effect's index equals its position in
            // the enum. Code that walks this list has to expect the null.
            pool.Effects.push_back(nullptr);  // never requested
            continue;
        }
        const Tarnwick::EffectType type = e.value;
        // Smoke puffs fade out; hit and impact bursts are cleared at once.
        const bool smoke = type == Tarnwick::EffectType::vfx_Smoke;
        // The builder holds its own copy of the name and the type, so it does not refer back to
        // the loop variable.
        pool.Effects.push_back(Once("Effect_" + std::string(e.name), [type, smoke, name = std::string(e.name)] {
            GameObject* go = GameObject::Create(name);
            auto* effect = go->AddComponent<Tarnwick::Effect>();
            effect->particleSystem = go->AddComponent<engine::ParticleSystem>();
            effect->effectType = type;
            effect->seftDestroy = true;
            effect->clearParticle = !smoke;
            effect->waitToStopTime = 0.5f;
            // Smoke gets the longer wait, 1.5 against 1.0, since its particles are left to fade
            // instead of being cleared.
            effect->waitToDestroyTime = smoke ? 1.5f : 1.0f;
            effect->rootScale = go->transform()->localScale();
            return go;
        }));
    }
}

}  // namespace content
