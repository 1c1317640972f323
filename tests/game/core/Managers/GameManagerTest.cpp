/*
 * Drives a GameManager through creation, pause, quit and destruction, and checks what each leaves
 * behind in the preferences store, the application settings and the attribution records. A level
 * is changed on the in-memory profile and then looked up in PlayerPrefs, so a match shows that the
 * lifecycle call wrote it. Ad revenue takes another path: an event raised on the shared
 * EventManager must end up as an attribution record, which needs one step after the manager is
 * made. Store, settings, event manager and records are global state, so values are seeded or reset
 * before they are checked.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Time.h"
#include "engine/services/AttributionSdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "packages/ads/AdsRevPaidEvent.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/core/Process/Process.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::PlayerPrefs;
using Tarnwick::GameManager;

// Stands in for a real process: the update count and the last pause flag show whether the process
// manager is still running it after a resume.
struct CountingProcess : Ostrel::Core::Process {
    void Update(float) override { ++updates; }
    void Pause(bool isPause) override { paused = isPause; }
    void OnBegin() override {}
    void OnTerminate() override {}
    int updates = 0;
    bool paused = false;
};

class GameManagerTest : public coretest::GameCoreTest {
protected:
    // The attribution records are static and would carry over between tests, while one test
    // expects exactly one record and another none, so they are cleared on both sides.
    GameManagerTest() { engine::AttributionSdk::Reset(); }
    ~GameManagerTest() override { engine::AttributionSdk::Reset(); }
    // Counts store flushes that wrote the profile's level key.
    static bool SavedLevel(int level) { return PlayerPrefs::GetInt("Level", -1) == level; }
};

TEST_F(GameManagerTest, CreationMakesTheProfileAndSwitchesLoggingOff) {
    // Stored before the manager exists, so a 7 on its profile can only have been loaded.
    PlayerPrefs::SetInt("Level", 7);
    // Starts from 30 so that the 60 checked below cannot be a leftover setting.
    engine::ApplicationSettings::SetTargetFrameRate(30);
    GameManager* gm = nullptr;
    {
        engine::Lifecycle::Batch batch;
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    ASSERT_NE(gm->PlayerProfile(), nullptr);
    EXPECT_EQ(gm->PlayerProfile()->Level, 7);
    EXPECT_NE(gm->ProcessManager(), nullptr);
    EXPECT_EQ(engine::ApplicationSettings::targetFrameRate(), 60);
    EXPECT_FALSE(engine::Debug::logEnabled());
}

// The saved campfire level has only a lower bound in the store; once the tables are in, a level
// beyond the campfire table reads as its last level, and a level within it is kept.
TEST_F(GameManagerTest, ASavedCampfireLevelAboveTheTableReadsAsTheLastLevel) {
    // With six table entries 7 is the first level cut down, to 6 with a warning, while 6 passes
    // without one; the largest int checks the far end.
    for (auto [stored, expected] : {std::pair{2147483647, 6}, std::pair{7, 6}, std::pair{6, 6}, std::pair{3, 3}}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("campfire_level", stored);
        GameManager* gm = MakeGameManager([](GameManager& g) { g.data.rawCampFireData.rawCampFires.resize(6); });
        Step();
        EXPECT_EQ(gm->PlayerProfile()->campfireLevel, expected);
        EXPECT_EQ(logs.Contains(engine::LogType::Warning, "above the last campfire level"), stored > 6);
        // Each round needs its own manager and an empty log, or an earlier warning would answer
        // for a later level.
        engine::Object::DestroyImmediate(gm->gameObject());
        logs.Clear();
    }
}

TEST_F(GameManagerTest, EveryPauseSavesAndResumeLeavesProcessesRunning) {
    GameManager* gm = MakeGameManager();
    auto* profile = gm->PlayerProfile();
    // Two rounds show that saving is not a one-time step; levels 11 and 12 differ, so the first
    // save cannot pass for the second.
    for (int round = 1; round <= 2; ++round) {
        profile->Level = 10 + round;
        app.SetPaused(true);
        EXPECT_TRUE(SavedLevel(10 + round)) << "round " << round;
        app.SetPaused(false);
        profile->Level = 50;
        EXPECT_TRUE(SavedLevel(10 + round)) << "a resume does not save";
    }
    // Launched after two pause and resume cycles, so its updates show that the process manager was
    // left running.
    auto process = std::make_shared<CountingProcess>();
    gm->ProcessManager()->LaunchProcess(process);
    Step(2);
    EXPECT_GT(process->updates, 0);
    EXPECT_FALSE(process->paused);
}

TEST_F(GameManagerTest, QuitFromTheLoadingSceneSavesWithoutConstructions) {
    GameManager* gm = MakeGameManager();
    gm->PlayerProfile()->Level = 4;
    // No GameController was created in this test, and the level must reach the store all the same.
    app.Quit();
    EXPECT_TRUE(SavedLevel(4));
}

TEST_F(GameManagerTest, QuitInTheGameSceneAlsoSavesConstructions) {
    GameManager* gm = MakeGameManager();
    auto* hubObject = engine::GameObject::Create("GameController");
    struct CountingProducts : ProductManager {
        // Only counts and does not call the base, so the quit can be observed without writing any
        // constructions.
        void SaveData() override { ++saveCalls; }
        int saveCalls = 0;
    };
    auto* products = hubObject->AddComponent<CountingProducts>();
    {
        engine::Lifecycle::Batch batch;
        auto* hub = engine::GameObject::Create("Hub")->AddComponent<Tarnwick::GameController>();
        hub->productManager = products;
        // No start-up: only the quit path is looked at.
        hub->SetEnabled(false);
    }
    gm->PlayerProfile()->Level = 9;
    app.Quit();
    EXPECT_TRUE(SavedLevel(9));
    EXPECT_EQ(products->saveCalls, 1);
}

TEST_F(GameManagerTest, AdRevenueGoesToAttributionWithThePlacementName) {
    MakeGameManager();
    Step(1);  // subscribes when it starts
    Vantor::Ads::AdsRevPaidEvent e;
    e.adsType = Vantor::Ads::AdsType::Rewarded;
    e.adUnitId = "unit-7";
    e.info.revenue = 0.25;
    Ostrel::Core::EventManager::Instance().Raise(e);
    // Asserted rather than expected, because front() on an empty list would be undefined.
    ASSERT_EQ(engine::AttributionSdk::records().size(), 1u);
    const auto& r = engine::AttributionSdk::records().front();
    // The placement is the ads type as text, and the currency is USD although the test sets none
    // on the event.
    EXPECT_EQ(r.placementId, "Rewarded");
    EXPECT_EQ(r.currency, "USD");
    EXPECT_EQ(r.adUnitId, "unit-7");
    EXPECT_DOUBLE_EQ(r.revenue, 0.25);
    EXPECT_EQ(r.adPlatform, r.networkName);
}

TEST_F(GameManagerTest, ADestroyedManagerHearsNoMoreRevenue) {
    GameManager* gm = MakeGameManager();
    Step(1);
    // The event manager is a shared instance that outlives this object, so the handler must go
    // with it, or the event raised below would still produce a record.
    engine::Object::DestroyImmediate(gm->gameObject());
    Vantor::Ads::AdsRevPaidEvent e;
    Ostrel::Core::EventManager::Instance().Raise(e);
    EXPECT_TRUE(engine::AttributionSdk::records().empty());
}

}  // namespace
