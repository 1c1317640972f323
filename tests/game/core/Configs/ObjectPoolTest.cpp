#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/core/Configs/ObjectPool.h"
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
    const Case cases[] = {
        {"food None", [&] { return pool.GetFood(FoodID::None, Vector3::zero()); }},
        {"trading None", [&] { return pool.GetTrading(TradingItemID::None, Vector3::zero()); }},
        {"fuel past the list", [&] { return pool.GetFuel(FuelID::OilBarrel, Vector3::zero()); }},
        {"empty weapon list", [&] { return pool.GetWeapon(WeaponID::Axe_1, Vector3::zero()); }},
    };
    for (const auto& c : cases) {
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
    go->transform()->SetParent(holder->transform());
    pool.DestroyFood(FoodID::Berry, go);
    EXPECT_FALSE(go->activeSelf());

    Item* again = pool.GetFood(FoodID::Berry, Vector3(0, 4, 0));
    EXPECT_EQ(again, first);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 4, 0));
}

TEST_F(ObjectPoolTest, EnemyReturnPoolIgnoresIdentifiersWithoutTemplate) {
    ObjectPool& pool = gm->objectPool;
    GameObject* stray = GameObject::Create("Stray");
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
    GameObject* b = pool.GetSlotOutfit(CharacterType::Hunter, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform()->parent(), panel->transform());
    EXPECT_NE(pool.GetSlotOutfit(CharacterType::Ninja, panel->transform()), a);
}

}  // namespace
