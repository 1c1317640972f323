/*
 * Grows fruit on bushes built in code and checks how each bush's free spots, the manager's list
 * and its count of active fruit stay in step. MakeBush builds a bush with its spots, and
 * UpdateBushList hands it to the camp's manager. Growth is then driven either by direct SpawnFruit
 * calls or by the timer while simulated time runs.
 */
#include "game/world/Bush/BushManager.h"

#include <gtest/gtest.h>

#include "game/core/Item/Food.h"
#include "game/world/Bush/BushScript.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class BushTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        MakeManager();
        MakeItemPools();
        camp = MakeCamp();
        // Equal ends leave no spread in the delay, so a run of 1.5 covers one timer and the tests
        // need no random seed.
        camp.bushes->respawnTime = {1, 1};
    }
    BushScript* MakeBush(FoodID food, int points, const Vector3& at = Vector3::zero()) {
        GameObject* go = GameObject::Create("Bush");
        go->transform()->SetPosition(at);
        auto* bush = go->AddComponent<BushScript>();
        bush->foodToSpawn = food;
        for (int i = 0; i < points; ++i) {
            GameObject* p = GameObject::Create("Point", go->transform());
            p->transform()->SetLocalPosition(Vector3(0.5f * static_cast<float>(i), 1, 0));
            p->AddComponent<BushFruitSpawnPoint>();
        }
        // Has to come after the loop: the spots are child objects, and the counter the tests read
        // (2 for two points) comes from this collection.
        bush->CollectSpawnPoints();
        return bush;
    }
    std::vector<Food*> Fruit() const {
        std::vector<Food*> out;
        for (Food* f : engine::FindObjectsOfType<Food>()) out.push_back(f);
        return out;
    }

    Camp camp;
};

TEST_F(BushTest, ABushIsValidUntilItsLastSpotGrowsAndHangsItsFruitStill) {
    BushScript* bush = MakeBush(FoodID::Apple, 2);
    EXPECT_EQ(bush->spawnPointCounter, 2);
    ASSERT_TRUE(bush->SpawnFruit());
    EXPECT_TRUE(bush->isValid());
    ASSERT_TRUE(bush->SpawnFruit());
    EXPECT_FALSE(bush->isValid());
    EXPECT_EQ(bush->spawnPointCounter, 0);
    EXPECT_FALSE(bush->SpawnFruit()) << "no free spot";
    camp.bushes->UpdateBushList({engine::Ref<BushScript>(bush)}, true);
    EXPECT_EQ(camp.bushes->GetRandomBush(), nullptr);
    auto fruits = Fruit();
    ASSERT_EQ(fruits.size(), 2u);
    for (Food* f : fruits) {
        EXPECT_TRUE(f->itemRb->isKinematic()) << "it hangs at its spot";
        EXPECT_NE(f->bushSpawnPointOf(), nullptr);
    }
    // Looted: the body is free again and the spot and the bush open.
    fruits[0]->ReportItemForRespawner();
    EXPECT_FALSE(fruits[0]->itemRb->isKinematic());
    EXPECT_TRUE(bush->isValid());
    EXPECT_EQ(bush->spawnPointCounter, 1);
    EXPECT_EQ(camp.bushes->GetRandomBush(), bush);
}

TEST_F(BushTest, ABushWithoutFruitOrAnEmptyPoolGrowsAndCountsNothing) {
    BushScript* none = MakeBush(FoodID::None, 2);
    camp.bushes->UpdateBushList({engine::Ref<BushScript>(none)}, true);
    EXPECT_EQ(camp.bushes->GetRandomBush(), nullptr);
    // With no food left to draw from, a growth attempt must fail before it takes a spot or raises
    // the active count, otherwise both would drift from the fruit on the map.
    gm->objectPool.Food.clear();
    BushScript* apple = MakeBush(FoodID::Apple, 2);
    camp.bushes->UpdateBushList({engine::Ref<BushScript>(apple)}, false);
    camp.bushes->SpawnFruit();
    EXPECT_EQ(camp.bushes->currentlyActiveFruit, 0);
    EXPECT_EQ(apple->spawnPointCounter, 2);
    EXPECT_TRUE(apple->isValid());
}

TEST_F(BushTest, ListingABushTwiceKeepsOne) {
    BushScript* bush = MakeBush(FoodID::Berry, 2);
    std::vector<engine::Ref<BushScript>> chunk{bush};
    camp.bushes->UpdateBushList(chunk, true);
    camp.bushes->UpdateBushList(chunk, true);
    EXPECT_EQ(camp.bushes->bushes.size(), 1u);
}

TEST_F(BushTest, TheCapStopsGrowthAndATakeMakesRoomAgain) {
    std::vector<engine::Ref<BushScript>> list;
    // 25 bushes with 2 spots each give 50 spots, more than the cap of 40, so growth stops because
    // of the cap and not for lack of room.
    for (int i = 0; i < 25; ++i) list.emplace_back(MakeBush(FoodID::Berry, 2, Vector3(3.0f * static_cast<float>(i), 0, 0)));
    camp.bushes->UpdateBushList(list, true);
    camp.bushes->StartSpawningFruit();
    RunFor(60, 0.1f);
    EXPECT_EQ(camp.bushes->currentlyActiveFruit, 40);
    EXPECT_EQ(static_cast<int>(Fruit().size()), 40);
    EXPECT_FALSE(camp.bushes->TimerRunning());
    RunFor(10, 0.1f);
    EXPECT_EQ(static_cast<int>(Fruit().size()), 40) << "the cap holds";
    // Returning a fruit to its pool lowers the count to 39, and that has to restart the timer,
    // which stopped at 40.
    Fruit()[0]->ItemReturnPool();
    EXPECT_EQ(camp.bushes->currentlyActiveFruit, 39);
    RunFor(1.5, 0.1f);
    EXPECT_EQ(camp.bushes->currentlyActiveFruit, 40) << "a take starts the timer again";
}

TEST_F(BushTest, WithoutBushesTheFirstTimerEndsTheSpawner) {
    // No list was handed over, so the first timer finds no bush and clears spawningStatus.
    camp.bushes->StartSpawningFruit();
    RunFor(1.5, 0.1f);
    EXPECT_FALSE(camp.bushes->spawningStatus);
    EXPECT_EQ(camp.bushes->currentlyActiveFruit, 0);
}

}  // namespace
