/*
 * Checks how the object pool picks a template for an identifier, places the object it hands out,
 * and takes it back for reuse. The fixture fills only the food, trading and fuel lists, each
 * template stamped with its identifier; tests that need other families add them. Returned objects
 * are switched off instead of destroyed, so reuse shows as the same pointer coming back.
 * Identifiers without a template must give null and a logged error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "game/core/Configs/ObjectPool.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/core/Item/Food.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/TradingItem.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ObjectPoolTest : public coretest::GameCoreTest {
protected:
    ObjectPoolTest() {
        gm = MakeGameManager();
        MakePoolManager();
        ObjectPool& pool = gm->objectPool;
        // None gets no template here or in the trading list, so a lookup that ignored this gap
        // would return a neighbouring item. Each lambda copies its identifier, because the loop
        // variable has moved on by the time later templates are set up.
        for (const auto& e : EnumEntries<FoodID>())
            if (e.value != FoodID::None)
                pool.Food.push_back(ItemTemplate<Food>("Food_" + std::string(e.name), [v = e.value](Food& f) { f.foodID = v; }));
        for (const auto& e : EnumEntries<TradingItemID>())
            if (e.value != TradingItemID::None)
                pool.Trading.push_back(ItemTemplate<TradingItem>("Trading_" + std::string(e.name),
                                                                 [v = e.value](TradingItem& t) { t.tradingItemID = v; }));
        // Fuel up to GasCan only: OilBarrel has no template.
        for (FuelID id : {FuelID::Log, FuelID::OldChair, FuelID::Coal, FuelID::GasCan})
            pool.Fuel.push_back(ItemTemplate<Fuel>("Fuel_" + ToString(id), [id](Fuel& f) { f.fuelID = id; }));
    }
    Tarnwick::GameManager* gm = nullptr;
};

TEST_F(ObjectPoolTest, FamiliesFollowTheirIndexRules) {
    ObjectPool& pool = gm->objectPool;
    // The gets return the base Item, so the cast also proves that the template came from the right
    // family. The identifier check after it catches an index that is off by one.
    auto* apple = dynamic_cast<Food*>(pool.GetFood(FoodID::Apple, Vector3(1, 2, 3)));
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->foodID, FoodID::Apple);
    EXPECT_EQ(apple->transform()->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(apple->gameObject()->activeInHierarchy());

    auto* ball = dynamic_cast<TradingItem*>(pool.GetTrading(TradingItemID::Christmast_Ball, Vector3::zero()));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->tradingItemID, TradingItemID::Christmast_Ball);

    auto* log = dynamic_cast<Fuel*>(pool.GetFuel(FuelID::Log, Vector3::zero()));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->fuelID, FuelID::Log);
}

TEST_F(ObjectPoolTest, IdentifiersWithoutATemplateGiveNothingAndAnError) {
    ObjectPool& pool = gm->objectPool;
    struct Case {
        const char* what;
        std::function<Item*()> get;
    };
    // The gets are wrapped in functions so that each runs inside the loop, after the log has been
    // cleared, and not while the table is being built. The weapon list is one the fixture leaves
    // empty.
    const Case cases[] = {
        {"food None", [&] { return pool.GetFood(FoodID::None, Vector3::zero()); }},
        {"trading None", [&] { return pool.GetTrading(TradingItemID::None, Vector3::zero()); }},
        {"fuel past the list", [&] { return pool.GetFuel(FuelID::OilBarrel, Vector3::zero()); }},
        {"empty weapon list", [&] { return pool.GetWeapon(WeaponID::Axe_1, Vector3::zero()); }},
    };
    for (const auto& c : cases) {
        // Without this, the error of an earlier case would satisfy the check for the next one.
        logs.Clear();
        EXPECT_EQ(c.get(), nullptr) << c.what;
        EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[ObjectPool]")) << c.what;
    }
}

TEST_F(ObjectPoolTest, AReturnedObjectIsHandedOutAgainUnparented) {
    ObjectPool& pool = gm->objectPool;
    Item* first = pool.GetFood(FoodID::Berry, Vector3::zero());
    ASSERT_NE(first, nullptr);
    GameObject* go = first->gameObject();
    GameObject* holder = GameObject::Create("Hand");
    // Puts the food under another object, as if it were carried. The pool has to undo this, or the
    // reused item would keep following the old holder.
    go->transform()->SetParent(holder->transform());
    pool.DestroyFood(FoodID::Berry, go);
    EXPECT_FALSE(go->activeSelf());

    Item* again = pool.GetFood(FoodID::Berry, Vector3(0, 4, 0));
    // The same pointer shows reuse. The new position is checked as well, since the object last
    // stood somewhere else.
    EXPECT_EQ(again, first);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 4, 0));
}

TEST_F(ObjectPoolTest, EnemyReturnPoolIgnoresIdentifiersWithoutTemplate) {
    ObjectPool& pool = gm->objectPool;
    GameObject* stray = GameObject::Create("Stray");
    // No enemy templates are listed in this test, so there is no pool to return to; the object
    // must be left active as it was.
    pool.EnemyReturnPool(EnemyID::Santa, stray);
    EXPECT_TRUE(stray->activeSelf());
}

TEST_F(ObjectPoolTest, OutfitSlotsAreReusedAndShownAgain) {
    ObjectPool& pool = gm->objectPool;
    pool.SlotOutfits = engine::Resources::RegisterPrefab("SlotOutfit", [] { return GameObject::Create("SlotOutfit"); });
    GameObject* panel = GameObject::Create("Panel");
    GameObject* a = pool.GetSlotOutfit(CharacterType::Hunter, panel->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), panel->transform());
    a->SetActive(false);
    // A slot is found again by its character type, even after being hidden. The null parent given
    // here does not detach it: it stays under the panel from the first call and is switched on
    // again.
    GameObject* b = pool.GetSlotOutfit(CharacterType::Hunter, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform()->parent(), panel->transform());
    // Another character gets a slot of its own.
    EXPECT_NE(pool.GetSlotOutfit(CharacterType::Ninja, panel->transform()), a);
}

// Every other family is indexed by the identifier itself; only some gets take a rotation.
TEST_F(ObjectPoolTest, OtherFamiliesTakeTheTemplateAtTheirIdentifier) {
    ObjectPool& pool = gm->objectPool;
    // Makes a list whose template names end in their position, so the name of an object tells
    // which index was used. Families whose get returns an Item need that component on the
    // template. The factory copies the name and flag, as both are locals of this helper.
    auto list = [](const std::string& family, int count, bool asItem) {
        std::vector<ObjectPool::Template> out;
        for (int i = 0; i < count; ++i) {
            std::string name = family + "_" + std::to_string(i);
            out.push_back(engine::Resources::RegisterPrefab(name, [name, asItem] {
                auto* go = GameObject::Create(name);
                if (asItem) go->AddComponent<Item>();
                return go;
            }));
        }
        return out;
    };
    // Each list must reach past the identifier asked for below. Pets, for example, have 26 entries
    // because Robo_Dog uses index 25, the last one.
    pool.Weapon = list("Weapon", 28, true);
    pool.Bag = list("Bag", 5, true);
    pool.Other = list("Other", 8, true);
    pool.Trees = list("Tree", 6, false);
    pool.enemy = list("Enemy", 16, false);
    pool.bullets = list("Bullet", 6, false);
    pool.Pets = list("Pet", 26, false);
    pool.Vehicles = list("Vehicle", 7, false);
    pool.contruction = list("Contruction", 13, false);
    // Bots and bolts have one template each instead of a list, so the single entry is taken out.
    pool.PlayerAI = list("Bot", 1, false)[0];
    pool.EBolts = list("EBolt", 1, false)[0];

    const Vector3 at(2, 0, 5);
    // A quarter turn, so that a get which drops its rotation differs clearly from one that passes
    // it on.
    const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
    // Passes a null item on as a null object, so a failed get is reported by the assertion instead
    // of crashing here.
    auto object = [](Item* item) { return item ? item->gameObject() : nullptr; };
    struct Case {
        const char* template_;
        std::function<GameObject*()> get;
        bool rotated;
    };
    const Case cases[] = {
        {"Weapon_16", [&] { return object(pool.GetWeapon(WeaponID::ShotGun, at)); }, false},
        {"Bag_3", [&] { return object(pool.GetBag(BagID::Backpack_I, at)); }, false},
        {"Other_5", [&] { return object(pool.GetOtherItem(OtherItemID::Energy_Ammo, at)); }, false},
        {"Tree_4", [&] { return pool.GetTree(TreeType::Small_Tree_2, at); }, false},
        {"Enemy_4", [&] { return pool.GetEnemy(EnemyID::Bear, at); }, false},
        {"Bullet_4", [&] { return pool.GetBullet(BulletID::Revolver, at, turned); }, true},
        {"Pet_25", [&] { return pool.InstantiatePet(PetType::Robo_Dog, at); }, false},
        {"Vehicle_1", [&] { return pool.InstantiateVehicle(VehicleType::FlyingCarpet, at); }, false},
        {"Contruction_8", [&] { return pool.GetContruction(GlobalItemID::Torch, at, turned); }, true},
        {"Bot_0", [&] { return pool.GetPlayerAI(at, turned); }, true},
        {"EBolt_0", [&] { return pool.InstantiateEBolt(at, turned); }, true},
    };
    for (const auto& c : cases) {
        GameObject* go = c.get();
        ASSERT_NE(go, nullptr) << c.template_;
        // Looks for the template name anywhere in the object's name, so additions around it do not
        // matter.
        EXPECT_NE(go->name().find(c.template_), std::string::npos) << c.template_ << " gave " << go->name();
        EXPECT_EQ(go->transform()->position(), at) << c.template_;
        EXPECT_EQ(go->transform()->parent(), nullptr) << c.template_;
        EXPECT_TRUE(go->activeSelf()) << c.template_;
        const engine::Quaternion want = c.rotated ? turned : engine::Quaternion::identity();
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared: it is 1 for equal rotations of either sign.
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(go->transform()->rotation(), want)), 1.0f, 1e-4f) << c.template_;
    }
}

TEST_F(ObjectPoolTest, EnemyReturnPoolTakesBackAnEnemyWithATemplate) {
    ObjectPool& pool = gm->objectPool;
    // Sixteen templates, with the index also stored as the enemy's identifier, so that Bear, at
    // index 4, has a pool to go back to.
    for (int i = 0; i < 16; ++i)
        pool.enemy.push_back(engine::Resources::RegisterPrefab("Enemy_" + std::to_string(i), [i] {
            GameObject* go = GameObject::Create("Enemy_" + std::to_string(i));
            go->AddComponent<Enemy>()->enemyID = static_cast<EnemyID>(i);
            return go;
        }));
    GameObject* bear = pool.GetEnemy(EnemyID::Bear, Vector3::zero());
    ASSERT_NE(bear, nullptr);
    // Unlike the stray object in the test without templates, this one is switched off and kept for
    // the next request.
    pool.EnemyReturnPool(EnemyID::Bear, bear);
    EXPECT_FALSE(bear->activeSelf());
    EXPECT_EQ(pool.GetEnemy(EnemyID::Bear, Vector3::zero()), bear) << "handed out again from its pool";
}

}  // namespace
