/*
 * Drives the item respawn queue, the tool that links items to a respawner, the random item sets
 * and the tracking manager. The respawner cases run in the world fixture, where simulated seconds
 * are stepped by hand, so a 300 s wait is checked within one frame of its end. Reported items go
 * into a queue with a due time, and the cases follow them from the report to the log that appears
 * in the scene. The item set and tracking cases need no game manager, so they build a bare
 * Application and call the collect, build and init steps themselves in the order those steps
 * depend on.
 */
#include "game/world/ItemRespawner/ItemRespawner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Item/Fuel.h"
#include "game/world/ItemRespawner/ItemOnMapTrackingManager.h"
#include "game/world/ItemRespawner/ItemSetSpawner.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class ItemRespawnerTest : public worldtest::WorldTest {
protected:
    // The manager has to come first, because MakeItemPools writes its templates into the manager's
    // object pool. Without the pools there would be no log for the respawner to bring back.
    void SetUp() override {
        MakeManager();
        MakeItemPools();
        respawner = GameObject::Create("Respawner")->AddComponent<ItemRespawner>();
        respawner->Init();
    }
    // Scans the scene anew on each call, so a result describes the current frame only. The tests
    // expect it to be empty before a respawn, which means the pool's own log template must not
    // show up in it.
    std::vector<Fuel*> ActiveLogs() const {
        std::vector<Fuel*> out;
        for (Fuel* f : engine::FindObjectsOfType<Fuel>())
            if (f->fuelID == FuelID::Log) out.push_back(f);
        return out;
    }
    ItemRespawner* respawner = nullptr;
};

TEST_F(ItemRespawnerTest, TakenItemsComeBackInOrderWhereTheyWere) {
    // Starting at 100 s instead of 0 shows that the due time is counted from the moment of the
    // report. The log is due at 100 + 300 = 400 s and the coal, reported at 110 s, at 410 s.
    RunFor(100, 0.5f);
    const Quaternion turned = Quaternion::Euler(0, 30, 0);
    respawner->ReportItemForRespawn(GlobalItemID::Log, Vector3(4, 0, 2), turned);
    RunFor(10, 0.5f);
    respawner->ReportItemForRespawn(GlobalItemID::Coal, Vector3(-4, 0, 2), Quaternion::identity());
    ASSERT_EQ(respawner->itemForRespawns.size(), 2u);
    // The log was reported 10 s before now, so it is due at now - 10 + 300. The tolerance of 0.6
    // covers one frame of 0.5 s.
    EXPECT_NEAR(respawner->itemForRespawns.front().respawnTime, engine::Time::time() - 10 + 300, 0.6);

    RunFor(289, 0.5f);  // 399 s
    EXPECT_TRUE(ActiveLogs().empty());
    // Looked at in the frame it comes back, before physics moves it.
    for (int i = 0; i < 4 && ActiveLogs().empty(); ++i) Step(1, 0.5f);
    EXPECT_GE(engine::Time::time(), 400.0f);
    auto logs = ActiveLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->transform()->position(), Vector3(4, 1, 2)) << "one unit above where it was taken";
    EXPECT_TRUE(logs[0]->transform()->rotation() == turned);
    EXPECT_EQ(logs[0]->itemRespawner.get(), respawner) << "taken again, it comes back again";
    EXPECT_EQ(respawner->itemForRespawns.size(), 1u) << "the coal waits its turn";
    // The loop stopped at about 400 s, so ten more seconds reach the coal's due time of 410 s.
    RunFor(10, 0.5f);
    EXPECT_TRUE(respawner->itemForRespawns.empty());
}

TEST_F(ItemRespawnerTest, PausedTimeDoesNotCountAndOtherFamiliesAreDropped) {
    // The axe is queued ahead of the log, so it also shows that an entry which brings nothing back
    // does not hold up the one behind it.
    respawner->ReportItemForRespawn(GlobalItemID::Axe_1, Vector3::zero(), Quaternion::identity());
    respawner->ReportItemForRespawn(GlobalItemID::Log, Vector3::zero(), Quaternion::identity());
    // With a time scale of 0 the frames go on but the game clock stands still. After 400 such
    // seconds both entries must still wait, and then 301 s of running time pass the 300 s delay.
    engine::Time::SetTimeScale(0);
    RunFor(400, 0.5f);
    EXPECT_EQ(respawner->itemForRespawns.size(), 2u);
    engine::Time::SetTimeScale(1);
    RunFor(301, 0.5f);
    EXPECT_TRUE(respawner->itemForRespawns.empty());
    EXPECT_EQ(ActiveLogs().size(), 1u) << "the weapon brings nothing back";
}

TEST_F(ItemRespawnerTest, TheAuthoringToolAttachesFoodFuelAndTradingOnly) {
    // Builds a plain Item under the respawner with nothing but its type set, so the type alone
    // decides whether AttachItems links it.
    auto item = [&](ItemType type) {
        auto* i = GameObject::Create("Item", respawner->transform())->AddComponent<Item>();
        i->itemType = type;
        return i;
    };
    Item* fuel = item(ItemType::Fuel);
    Item* food = item(ItemType::Food);
    Item* trading = item(ItemType::Trading);
    Item* weapon = item(ItemType::Weapon);
    respawner->AttachItems();
    EXPECT_EQ(fuel->itemRespawner.get(), respawner);
    EXPECT_EQ(food->itemRespawner.get(), respawner);
    EXPECT_EQ(trading->itemRespawner.get(), respawner);
    EXPECT_FALSE(weapon->itemRespawner);
    respawner->DetachItems();
    EXPECT_FALSE(fuel->itemRespawner);
}

// Item sets: each container shows one of its arrangements; those shown earlier stay shown.
TEST(ItemSetTest, ContainersShowOneRandomSetAndTheSpawnerBuildsThemByName) {
    // There is no fixture here, so the Application is declared before the first GameObject and
    // lives until the test ends.
    engine::Application app;
    auto* spawner = GameObject::Create("Spawner")->AddComponent<ItemSetSpawner>();
    spawner->gameObjectNameToBecomeContainer = "Sets";
    auto sets = [&](int n) {
        GameObject* holder = GameObject::Create("Sets", spawner->transform());
        for (int i = 0; i < n; ++i) GameObject::Create("Set_" + std::to_string(i), holder->transform());
        return holder;
    };
    GameObject* three = sets(3);
    GameObject* one = sets(1);
    GameObject* none = sets(0);
    // A child with another name, which the search has to pass over: three holders are found, not
    // four.
    GameObject::Create("Other", spawner->transform());
    spawner->FindObjectsWithName();
    ASSERT_EQ(spawner->gameObjectsWithSpecifiedName.size(), 3u);
    spawner->BuildContainers();
    // The second call is deliberate: building again must find the existing container and not add
    // another.
    spawner->BuildContainers();
    EXPECT_EQ(three->GetComponents<ItemSetContainer>().size(), 1u) << "one container each";
    spawner->CollectContainers();
    ASSERT_EQ(spawner->itemSetContainers.size(), 3u);
    // Each container has to know its sets before Init draws one of them.
    for (auto& c : spawner->itemSetContainers) c->CollectSets();

    // A fixed seed gives the same draws on every run.
    engine::Random::InitState(5);
    spawner->Init();
    auto* big = three->GetComponent<ItemSetContainer>();
    ASSERT_TRUE(big->currentlyActiveSetRef);
    int shown = 0;
    // Each active set adds 1, so the sum is the number of sets shown.
    for (auto& set : big->itemSets) shown += set->activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(big->currentlyActiveSetRef->activeSelf());
    EXPECT_EQ(big->itemSets[static_cast<std::size_t>(big->chosenSetNumber)].get(), big->currentlyActiveSetRef.get());
    auto* single = one->GetComponent<ItemSetContainer>();
    EXPECT_EQ(single->chosenSetNumber, 0);
    EXPECT_TRUE(single->itemSets[0]->activeSelf());
    // A holder without sets must get through Init and end with no active set.
    EXPECT_FALSE(none->GetComponent<ItemSetContainer>()->currentlyActiveSetRef);

    // Every index is drawn in time, and a second draw leaves the first one shown.
    std::set<int> drawn{big->chosenSetNumber};
    // With three equally likely sets, 60 draws miss one of them with a chance of about 3 *
    // (2/3)^60, below one in a billion.
    for (int i = 0; i < 60; ++i) {
        big->ActivateRandomSet();
        drawn.insert(big->chosenSetNumber);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
    for (auto& set : big->itemSets) EXPECT_TRUE(set->activeSelf());

    spawner->RevertContainers();
    EXPECT_EQ(three->GetComponent<ItemSetContainer>(), nullptr);
}

TEST(ItemSetTest, TheTrackingManagerSwitchesTheEventAndThePhysicsOfItsItems) {
    engine::Application app;
    auto* manager = GameObject::Create("Tracking")->AddComponent<ItemOnMapTrackingManager>();
    GameObject* go = GameObject::Create("Log", manager->transform());
    auto* item = go->AddComponent<Item>();
    item->itemRb = go->AddComponent<engine::Rigidbody>();
    // The body starts kinematic, so the later check can tell that TrackingOn released it.
    item->itemRb->SetIsKinematic(true);
    // This item has no body and sits one level deeper, below the log. It checks that collecting
    // reaches nested items and that switching copes with an empty itemRb.
    auto* bare = GameObject::Create("Bare", go->transform())->AddComponent<Item>();
    manager->CollectItems();
    ASSERT_EQ(manager->itemsOnMap.size(), 2u);
    manager->TrackingOn();
    EXPECT_TRUE(item->allowSendingTrackingMessage);
    EXPECT_TRUE(bare->allowSendingTrackingMessage);
    EXPECT_FALSE(item->itemRb->isKinematic());
    manager->TrackingOff();
    EXPECT_FALSE(item->allowSendingTrackingMessage);
    EXPECT_FALSE(item->itemRb->isKinematic()) << "off leaves the bodies";
}

}  // namespace
