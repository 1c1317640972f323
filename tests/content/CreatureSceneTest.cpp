#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/ContentScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/GuardZone/GuardZoneSensor.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;
using Tarnwick::GameController;

// The game scene on day 3, with a survivor who neither starves nor falls to the wolf's bites.
class CreatureSceneTest : public testsupport::EngineTest {
protected:
    CreatureSceneTest() {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
        engine::PlayerPrefs::SetInt("player_day", 3);
        engine::PlayerPrefs::SetString("st", R"({"atk":0.0,"hp":100000.0,"speed":8.0,"hunger":100000.0})");
        engine::AnalyticsSdk::Reset();
        engine::AnalyticsSdk::settings().writeFile = false;
        engine::RemoteConfigSdk::Reset();
        engine::AdMediationSdk::Reset();
        content::RegisterScenes();
    }
    ~CreatureSceneTest() override {
        app.Shutdown();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::AnalyticsSdk::Reset();
        engine::RemoteConfigSdk::Reset();
        engine::AdMediationSdk::Reset();
    }
    bool RunUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += 0.1) {
            RunFor(0.1, 0.05f);
            if (done()) return true;
        }
        return false;
    }
    void Teleport(const Vector3& at) {
        hub->_pThirdPersonController->transform()->SetPosition(at);
        RunFor(0.2, 0.05f);
    }
    int ActiveWolves() const {
        int n = 0;
        for (Boss_* b : engine::FindObjectsOfType<Boss_>()) n += b->enemyID == EnemyID::TheWolf && b->gameObject()->activeInHierarchy();
        return n;
    }
    GameController* hub = nullptr;
};

TEST_F(CreatureSceneTest, ZonesFollowThePlayerAndTheWolfHuntsOutsideTheSafeZoneUntilDaybreak) {
    app.LoadSceneNow(0);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->buildIndex() == 1; }, 25));
    RunFor(1, 0.05f);
    hub = GameController::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->_timeController);
    ASSERT_TRUE(hub->BossController);
    const Vector3 spawn = hub->_pThirdPersonController->transform()->position();

    // The nearest zone woke with the player's arrival; walking away puts it to sleep and back wakes it.
    GuardZone* near = nullptr;
    for (GuardZone* z : engine::FindObjectsOfType<GuardZone>())
        if (z->sensor && z->sensor->PlayerChecked) near = z;
    ASSERT_NE(near, nullptr);
    ASSERT_FALSE(near->enemyList.empty());
    for (const auto& e : near->enemyList) EXPECT_TRUE(e->gameObject()->activeSelf());
    Teleport(Vector3(0, 1, 110));
    EXPECT_FALSE(near->sensor->PlayerChecked);
    for (const auto& e : near->enemyList) EXPECT_FALSE(e->gameObject()->activeSelf());
    Teleport(spawn);
    EXPECT_TRUE(near->sensor->PlayerChecked);
    for (const auto& e : near->enemyList) EXPECT_TRUE(e->gameObject()->activeSelf());

    // Night on day 3: nothing inside the safe zone; one wolf once the player walks out.
    ASSERT_TRUE(RunUntil([&] { return hub->_timeController->nightEventsStarted; }, 100));
    EXPECT_TRUE(hub->_timeController->allowBossSpawn);
    RunFor(1, 0.05f);
    EXPECT_EQ(ActiveWolves(), 0);
    Teleport(Vector3(0, 1, -45));
    ASSERT_EQ(ActiveWolves(), 1);
    Boss_* wolf = hub->BossController->boss.get();
    ASSERT_NE(wolf, nullptr);
    const float start = Vector3::Distance(wolf->transform()->position(), hub->_pThirdPersonController->transform()->position());
    RunFor(2, 0.05f);
    EXPECT_NE(wolf->currentState, EnemyState::Escape);
    EXPECT_LT(Vector3::Distance(wolf->transform()->position(), hub->_pThirdPersonController->transform()->position()), start)
        << "it hunts";
    Teleport(spawn);
    Teleport(Vector3(0, 1, -45));
    EXPECT_EQ(ActiveWolves(), 1) << "one wolf a night";

    // 05:00 sends it away and back to its pool.
    ASSERT_TRUE(RunUntil([&] { return !hub->_timeController->nightEventsStarted; }, 70));
    EXPECT_EQ(wolf->currentState, EnemyState::Escape);
    ASSERT_TRUE(RunUntil([&] { return ActiveWolves() == 0; }, 11));
    EXPECT_FALSE(hub->BossController->spawned);
}

}  // namespace
