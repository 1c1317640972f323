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
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Vector3;
using Tarnwick::GameController;

// The game scene on day 3, with a survivor who neither starves nor falls to the wolf's bites.
class CreatureSceneTest : public testsupport::GameSceneFixture {
protected:
    CreatureSceneTest() {
        engine::PlayerPrefs::SetInt("player_day", 3);
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
    }
    int ActiveWolves() const {
        int n = 0;
        for (Boss_* b : engine::FindObjectsOfType<Boss_>()) n += b->enemyID == EnemyID::TheWolf && b->gameObject()->activeInHierarchy();
        return n;
    }
};

TEST_F(CreatureSceneTest, ZonesFollowThePlayerAndTheWolfHuntsOutsideTheSafeZoneUntilDaybreak) {
    ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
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
