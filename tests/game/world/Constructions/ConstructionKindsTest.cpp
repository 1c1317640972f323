/*
 * Places boost pads, torches, farm plots and oil rigs in a small scene and checks how they react
 * to colliders, simulated seconds and in-game days. The fixture builds the manager data, a hub
 * with a clock, and tagged player and boss colliders. The tests then assemble a construction
 * inside a lifecycle batch, so its fields are filled before it is enabled. After that they call
 * the trigger methods directly or raise events on the shared event manager, and read the result
 * from the construction's own fields. Days are announced by event, counted from the clock's
 * current day.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Event/RegisterBuffDurationForTracking.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/Item/Food.h"
#include "game/world/Constructions/BoostPad.h"
#include "game/world/Constructions/FarmPlot.h"
#include "game/world/Constructions/OilRig.h"
#include "game/world/Constructions/Torch.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The empty Start keeps the base controller's own start-up from running, so the hub holds just
// what the fixture gives it, here the clock.
struct QuietHub : Tarnwick::GameController {
    void Start() override {}
};

class ConstructionKindsTest : public coretest::GameCoreTest {
protected:
    ConstructionKindsTest() {
        gm = MakeGameManager();
        MakePoolManager();
        // The rows end in different values: 1 for the plot, which is refilled a day later, and 0
        // for the drill, whose test needs a row without an interval.
        gm->data.rawContructionData.rawContructions = {{ProductID::Farm_Plot, "", 2, 0, 0, 0, 0, 1},
                                                       {ProductID::Oil_Drill, "", 2, 0, 0, 0, 0, 0}};
        // Food slots are indexed by id minus one, so the carrot goes to its id - 1. The Fuel list
        // in the drill test is indexed by the id itself; mixing the two up would hand out the
        // wrong template.
        gm->objectPool.Food.assign(3, nullptr);
        gm->objectPool.Food[static_cast<std::size_t>(FoodID::Carrot) - 1] =
            ItemTemplate<::Food>("TestCarrot", [](::Food& f) { f.foodID = FoodID::Carrot; });
        // The batch lasts to the end of the constructor, so the hub already has its clock and the
        // two bodies their tags and colliders when they are enabled.
        engine::Lifecycle::Batch batch;
        hub = GameObject::Create("Hub")->AddComponent<QuietHub>();
        hub->_timeController = GameObject::Create("Clock")->AddComponent<Hollowmere::TimeController>();
        player = GameObject::Create("Player");
        player->SetTag("Player");
        playerCollider = player->AddComponent<engine::BoxCollider>();
        boss = GameObject::Create("Boss");
        boss->SetTag("Boss");
        bossCollider = boss->AddComponent<engine::BoxCollider>();
        Ostrel::Core::EventManager::Instance().AddListener<RegisterBuffDurationForTracking>(this, &ConstructionKindsTest::OnBuff);
    }
    ~ConstructionKindsTest() override {
        // The event manager is a shared instance that outlives the fixture. Without this removal a
        // later buff event would call into a destroyed test object.
        Ostrel::Core::EventManager::Instance().RemoveListener<RegisterBuffDurationForTracking>(this, &ConstructionKindsTest::OnBuff);
    }
    void OnBuff(RegisterBuffDurationForTracking& e) {
        // Counting the events, rather than setting a flag, lets a test tell one grant from a
        // repeated one.
        ++buffs;
        lastBuffSeconds = e.duration_Second;
    }
    // Announces day d at once instead of running the clock up to it, so the tests choose how many
    // days have gone by.
    static void Day(int d) {
        UpdateDay e(d);
        Ostrel::Core::EventManager::Instance().Raise(e);
    }

    Tarnwick::GameManager* gm = nullptr;
    QuietHub* hub = nullptr;
    GameObject* player = nullptr;
    engine::Collider* playerCollider = nullptr;
    GameObject* boss = nullptr;
    engine::Collider* bossCollider = nullptr;
    int buffs = 0;
    float lastBuffSeconds = 0;
};

TEST_F(ConstructionKindsTest, ThePadGrantsTheBuffOnlyAfterFiveSecondsOnIt) {
    BoostPad* pad = nullptr;
    {
        engine::Lifecycle::Batch batch;
        GameObject* go = GameObject::Create("Pad");
        pad = go->AddComponent<BoostPad>();
        auto* ring = GameObject::Create("Ring", go->transform())->AddComponent<engine::SpriteRenderer>();
        // The progress ring is read back through the "_Arc2" value of this material, so the
        // renderer must have one before the pad is enabled.
        ring->SetSharedMaterial(std::make_shared<engine::Material>("Arc"));
        pad->activateBuffProgress = ring;
    }
    auto arc = [&] { return pad->progressImageMat->GetFloat("_Arc2"); };
    EXPECT_FLOAT_EQ(arc(), 360.0f);
    pad->OnTriggerEnter(playerCollider);
    RunFor(2.5, 0.05f);
    // The ring runs from 360 down to 0 over five seconds: 2.5 s leaves 360 * (1 - 2.5 / 5) = 180.
    // One 0.05 s step is worth 3.6 degrees, so the tolerance of 8 covers a difference of two
    // steps.
    EXPECT_NEAR(arc(), 180.0f, 8.0f);
    RunFor(2.4, 0.05f);
    // 2.5 + 2.4 = 4.9 s, just short of the five. Leaving gives no buff and puts the ring back to
    // 360.
    pad->OnTriggerExit(playerCollider);  // 4.9 s
    EXPECT_EQ(buffs, 0);
    EXPECT_FLOAT_EQ(arc(), 360.0f);
    pad->OnTriggerEnter(playerCollider);
    // A new stay has to last the full five seconds; the extra 0.1 s keeps step rounding from
    // deciding the result.
    RunFor(5.1, 0.05f);
    EXPECT_EQ(buffs, 1);
    EXPECT_FLOAT_EQ(lastBuffSeconds, 30.0f);
    EXPECT_FLOAT_EQ(arc(), 360.0f);
    RunFor(6, 0.05f);  // standing on does not repeat it
    EXPECT_EQ(buffs, 1);
}

TEST_F(ConstructionKindsTest, TheBossInATorchKeepsItsObstacleOffUntilItLeaves) {
    Torch* torch = nullptr;
    {
        engine::Lifecycle::Batch batch;
        GameObject* go = GameObject::Create("Torch");
        torch = go->AddComponent<Torch>();
        torch->obstacle = go->AddComponent<engine::NavMeshObstacle>();
    }
    // Reads the obstacle afresh at every call, since the events and triggers below switch it on
    // and off.
    auto on = [&] { return torch->obstacle->enabled(); };
    UpdateTorch lit(true), dark(false);
    auto& bus = Ostrel::Core::EventManager::Instance();
    bus.Raise(lit);
    EXPECT_TRUE(on());
    torch->OnTriggerEnter(bossCollider);
    EXPECT_TRUE(on());  // entering does not change it
    bus.Raise(dark);
    // The torch goes dark and is lit again while the boss stands in it. Being lit normally turns
    // the obstacle on, but here it has to wait for the boss to leave.
    bus.Raise(lit);
    EXPECT_FALSE(on());  // relit with the boss inside
    // Leaving applies the torch's present state. It was last lit, so the obstacle comes back on.
    torch->OnTriggerExit(bossCollider);
    EXPECT_TRUE(on());
    torch->OnTriggerEnter(bossCollider);
    bus.Raise(dark);
    // The same exit after a dark event must leave the obstacle off, so leaving cannot simply
    // switch it on.
    torch->OnTriggerExit(bossCollider);
    EXPECT_FALSE(on());  // went dark with the boss inside
}

TEST_F(ConstructionKindsTest, APlotRefillsOnlyItsEmptyBedsAndAReusedCarrotLeavesItsBed) {
    FarmPlot* plot = nullptr;
    {
        engine::Lifecycle::Batch batch;
        GameObject* go = GameObject::Create("Plot");
        plot = go->AddComponent<FarmPlot>();
        plot->craftItemId = ProductID::Farm_Plot;
        GameObject* beds = GameObject::Create("Beds", go->transform());
        // The beds sit at x = 0, 1 and 2 under one parent. They must exist before FillSpawnPoints,
        // which collects them for the spawnPoints list.
        for (int i = 0; i < 3; ++i) GameObject::Create("Bed", beds->transform())->transform()->SetLocalPosition({float(i), 0, 0});
        plot->FillSpawnPoints();
    }
    plot->ActivateItemEffect();
    ASSERT_EQ(plot->spawnPoints.size(), 3u);
    // Keeps the first carrots as plain pointers, because the plot's own references may point to
    // other bodies after the refill.
    std::vector<::Food*> first;
    for (auto& [bed, food] : plot->spawnPoints) {
        ASSERT_TRUE(food);
        EXPECT_EQ(food->transform()->parent(), bed->transform());
        EXPECT_TRUE(food->itemRb->isKinematic());
        first.push_back(food.get());
    }
    // One picked (back to the pool), one taken elsewhere and reused, one left.
    gm->objectPool.DestroyFood(FoodID::Carrot, first[0]->gameObject());
    // This carrot stays active but no longer hangs under its bed. The plot has to treat that bed
    // as empty even though its reference still points to the carrot.
    first[1]->transform()->SetParent(nullptr);
    const int today = hub->_timeController->GetDay();
    Day(today);  // no day gone by
    // An empty bed may hold a null reference or an inactive body, so both are accepted here.
    EXPECT_FALSE(plot->spawnPoints[0].second && plot->spawnPoints[0].second->gameObject()->activeInHierarchy());
    Day(today + 1);
    EXPECT_TRUE(plot->spawnPoints[0].second->gameObject()->activeInHierarchy());
    // The carrot that was moved away is still in use, so its bed must get another body. The third
    // bed was never emptied and keeps its carrot.
    EXPECT_NE(plot->spawnPoints[1].second.get(), first[1]);
    EXPECT_EQ(plot->spawnPoints[2].second.get(), first[2]);
    EXPECT_EQ(plot->lastSpawnedDay, today + 1);
}

TEST_F(ConstructionKindsTest, ADrillWithoutARowIntervalUsesItsOwnForRingAndCans) {
    OilRig* rig = nullptr;
    // FuelID::None serves as the list size, which gives the ids below it a slot at their own
    // index.
    gm->objectPool.Fuel.assign(static_cast<std::size_t>(FuelID::None), nullptr);
    gm->objectPool.Fuel[static_cast<std::size_t>(FuelID::GasCan)] =
        ItemTemplate<::Fuel>("TestCan", [](::Fuel& f) { f.fuelID = FuelID::GasCan; });
    {
        engine::Lifecycle::Batch batch;
        GameObject* go = GameObject::Create("Rig");
        rig = go->AddComponent<OilRig>();
        rig->craftItemId = ProductID::Oil_Drill;
        rig->spawnPoint = GameObject::Create("Spawn", go->transform());
        auto* ring = GameObject::Create("Ring", go->transform())->AddComponent<engine::SpriteRenderer>();
        ring->SetSharedMaterial(std::make_shared<engine::Material>("Arc"));
        rig->oilProgressImage = ring;
    }
    // Activation puts out the first can at once, without waiting for a day to pass.
    rig->ActivateItemEffect();
    ::Fuel* firstCan = rig->spawnedOil.get();
    ASSERT_NE(firstCan, nullptr);
    const int today = hub->_timeController->GetDay();
    Day(today + 1);
    // One day of a two-day interval has passed: 360 * (1 - 1 / 2) = 180, and there is no new can
    // yet.
    EXPECT_FLOAT_EQ(rig->tempValue, 180.0f);
    EXPECT_EQ(rig->spawnedOil.get(), firstCan);
    Day(today + 2);
    EXPECT_NE(rig->spawnedOil.get(), firstCan);  // a new can beside the uncollected one
    EXPECT_TRUE(firstCan->gameObject()->activeInHierarchy());
    // The new can starts the next interval, so the ring is full again.
    EXPECT_FLOAT_EQ(rig->progressImageMat->GetFloat("_Arc2"), 360.0f);
}

}  // namespace
