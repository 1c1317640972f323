/*
 * Exercises what happens when a pooled world item is taken and later handed out again. The fixture
 * fills the pool with one template for each of three item kinds and puts a respawner in the scene.
 * Tests fetch items by id, link them to that respawner themselves, call ItemReturnPool, and then
 * read itemForRespawns to see whether a report was made. The remaining tests cover state that
 * survives or is reset across that round trip: the bush spot, the outline and the rigid body.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/core/Item/Food.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/TradingItem.h"
#include "game/world/Bush/BushFruitSpawnPoint.h"
#include "game/world/ItemRespawner/ItemRespawner.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class WorldItemTest : public coretest::GameCoreTest {
protected:
    WorldItemTest() {
        // The manager comes first because the templates below are pushed into its objectPool.
        gm = MakeGameManager();
        MakePoolManager();
        gm->objectPool.Fuel.push_back(ItemTemplate<Fuel>("Log", [](Fuel& f) { f.fuelID = FuelID::Log; }));
        gm->objectPool.Food.push_back(ItemTemplate<Food>("Apple", [](Food& f) { f.foodID = FoodID::Apple; }));
        gm->objectPool.Trading.push_back(
            ItemTemplate<TradingItem>("Bolt", [](TradingItem& t) { t.tradingItemID = TradingItemID::Bolt; }));
        respawner = GameObject::Create("Respawner")->AddComponent<ItemRespawner>();
    }
    // A null result means the pool gave nothing or an object of another type.
    Fuel* NewLog(const Vector3& at) { return dynamic_cast<Fuel*>(gm->objectPool.GetFuel(FuelID::Log, at)); }

    Tarnwick::GameManager* gm = nullptr;
    ItemRespawner* respawner = nullptr;
};

TEST_F(WorldItemTest, FuelWithoutRespawnerReturnsWithoutReport) {
    Fuel* log = NewLog(Vector3::zero());
    ASSERT_NE(log, nullptr);
    log->ItemReturnPool();
    EXPECT_FALSE(log->gameObject()->activeSelf());
    EXPECT_TRUE(respawner->itemForRespawns.empty());
}

TEST_F(WorldItemTest, FuelThatCameFromTheRespawnerReportsEachTimeItIsTaken) {
    Fuel* log = NewLog(Vector3(1, 0, 1));
    log->itemRespawner = respawner;
    log->ItemReturnPool();
    ASSERT_EQ(respawner->itemForRespawns.size(), 1u);
    EXPECT_EQ(respawner->itemForRespawns.front().ItemID, GlobalItemID::Log);
    // The log lay at y 0 and is reported at y 1, so the entry sits one unit above where the item
    // was taken.
    EXPECT_EQ(respawner->itemForRespawns.front().position, Vector3(1, 1, 1));

    // Spawned elsewhere, the same object keeps its respawner.
    Fuel* again = NewLog(Vector3(5, 0, 5));
    // The pool reuses the returned object, which is why the link set before the first return still
    // causes a second report.
    ASSERT_EQ(again, log);
    again->ItemReturnPool();
    ASSERT_EQ(respawner->itemForRespawns.size(), 2u);
    EXPECT_EQ(respawner->itemForRespawns.back().position, Vector3(5, 1, 5));
}

TEST_F(WorldItemTest, SwitchingOffAnAreaDoesNotCountAsTakingItsItems) {
    GameObject* area = GameObject::Create("Chunk");
    Fuel* log = NewLog(Vector3::zero());
    log->itemRespawner = respawner;
    log->transform()->SetParent(area->transform());
    auto* bolt = dynamic_cast<TradingItem*>(gm->objectPool.GetTrading(TradingItemID::Bolt, Vector3::zero()));
    bolt->itemRespawner = respawner;
    bolt->transform()->SetParent(area->transform());

    // Deactivating the parent disables both items through the hierarchy without a call to
    // ItemReturnPool, and that call is what has to report.
    area->SetActive(false);
    area->SetActive(true);
    EXPECT_TRUE(respawner->itemForRespawns.empty());
}

TEST_F(WorldItemTest, FoodFromABushFreesItsSpotOnce) {
    auto* apple = dynamic_cast<Food*>(gm->objectPool.GetFood(FoodID::Apple, Vector3::zero()));
    ASSERT_NE(apple, nullptr);
    auto* spot = GameObject::Create("Spot")->AddComponent<BushFruitSpawnPoint>();
    spot->SetFoodToThisSlot(apple);
    // The spot must be occupied at this point, or finding it valid later would prove nothing.
    ASSERT_FALSE(spot->isValid());
    apple->SetBushSpawnPoint(spot);
    apple->itemRespawner = respawner;

    apple->ItemReturnPool();
    // The second return must neither add another entry nor touch the spot that the first one
    // released.
    apple->ItemReturnPool();
    EXPECT_TRUE(spot->isValid());
    EXPECT_EQ(apple->bushSpawnPointOf(), nullptr);
    EXPECT_EQ(respawner->itemForRespawns.size(), 1u);
    EXPECT_EQ(respawner->itemForRespawns.front().ItemID, GlobalItemID::Apple);
}

TEST_F(WorldItemTest, EnablingAnItemHidesItsOutline) {
    Fuel* log = NewLog(Vector3::zero());
    auto* outline = log->gameObject()->AddComponent<Outline>();
    log->SetOutLine(outline);
    log->IsSelected();
    EXPECT_TRUE(outline->enabled());
    log->ItemReturnPool();
    // Taking the log out of the pool activates it again, and that is the step expected to hide the
    // outline.
    NewLog(Vector3::zero());
    EXPECT_FALSE(outline->enabled());
}

}  // namespace

namespace {

TEST_F(WorldItemTest, TakenFoodLeavesItsBodyMovableAndFuelKeepsIt) {
    auto* apple = dynamic_cast<Food*>(gm->objectPool.GetFood(FoodID::Apple, Vector3::zero()));
    Fuel* log = NewLog(Vector3::zero());
    // Both bodies start kinematic so that a difference afterwards can only come from how each type
    // handles its return.
    for (Item* item : {static_cast<Item*>(apple), static_cast<Item*>(log)}) item->itemRb->SetIsKinematic(true);
    apple->ItemReturnPool();
    log->ItemReturnPool();
    EXPECT_FALSE(apple->itemRb->isKinematic()) << "food";
    // Fuel replaces the base disable step: its body is left as it was.
    EXPECT_TRUE(log->itemRb->isKinematic()) << "fuel";
}

}  // namespace
