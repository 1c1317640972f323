#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "game/creatures/Enemy/EBolt.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Elements/PlayerElements.h"
#include "game/world/Campfire/CampfireScript.h"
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
    // A fire with fuel for the whole test, and the night begun.
    CampfireScript* BurningFireAtNight() {
        CampfireScript* fire = hub->Campfire();
        if (!fire) return nullptr;
        fire->campfireExperience = 100000;
        if (!RunUntil([&] { return hub->_timeController->nightEventsStarted; }, 100)) return nullptr;
        return fire;
    }
    // The wolf, out hunting the player who stepped out of the safe zone.
    Boss_* WolfOut() {
        Teleport(Vector3(0, 1, -45));
        return ActiveWolves() == 1 ? hub->BossController->boss.get() : nullptr;
    }
    static engine::SphereCollider* ZoneSphere(CampfireScript* fire) {
        return fire->campfireZone ? fire->campfireZone->GetComponent<engine::SphereCollider>() : nullptr;
    }
    static float WorldRadius(engine::SphereCollider* s) {
        const Vector3 scale = s->transform()->lossyScale();
        return s->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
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

// The wolf that reaches the burning fire inside its radius: stunned once, then gone.
TEST_F(CreatureSceneTest, TheBurningFireStunsTheWolfInsideItAndSendsItAway) {
    ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
    const Vector3 spawn = PlayerTransform()->position();
    CampfireScript* fire = BurningFireAtNight();
    ASSERT_NE(fire, nullptr);
    Boss_* wolf = WolfOut();
    ASSERT_NE(wolf, nullptr);
    Teleport(spawn);
    ASSERT_TRUE(fire->playerChecker) << "the player is back in the fire's zone";

    engine::SphereCollider* zone = ZoneSphere(fire);
    ASSERT_NE(zone, nullptr);
    const Vector3 centre = zone->transform()->TransformPoint(zone->center());
    const Vector3 inside = centre + Vector3(WorldRadius(zone) * 0.5f, 0, 0);
    ASSERT_TRUE(wolf->_agent->Warp(Vector3(inside.x, wolf->transform()->position().y, inside.z)));
    // Facing away from the fire: its run off (backwards from its facing) leads through the fire's
    // hit box, which must not scare it back.
    wolf->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(inside.x - centre.x, 0, inside.z - centre.z)));
    ASSERT_TRUE(RunUntil([&] { return wolf->scare; }, 1, 0.05));
    EXPECT_TRUE(wolf->inSideCF);
    EXPECT_TRUE(wolf->IsStunned);
    // Stays in the fire keep it stunned; the delayed call then sends it off.
    RunFor(1, 0.05f);
    EXPECT_TRUE(wolf->IsStunned);
    EXPECT_TRUE(wolf->inSideCF);
    ASSERT_TRUE(RunUntil([&] { return wolf->currentState == EnemyState::Escape; }, 3, 0.05));
    EXPECT_FALSE(wolf->IsStunned);
    // A run ends at its end or after 10 s.
    ASSERT_TRUE(RunUntil([&] { return ActiveWolves() == 0; }, 11));
    EXPECT_FALSE(hub->BossController->spawned);
}

// The hunted player running back into the lit fire: the wolf is held off at the zone, then escapes.
TEST_F(CreatureSceneTest, TheWolfEscapesWhenThePlayerIsBackInTheBurningFire) {
    ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
    const Vector3 spawn = PlayerTransform()->position();
    CampfireScript* fire = BurningFireAtNight();
    ASSERT_NE(fire, nullptr);
    Boss_* wolf = WolfOut();
    ASSERT_NE(wolf, nullptr);
    Teleport(spawn);
    ASSERT_TRUE(fire->playerChecker);
    ASSERT_TRUE(RunUntil([&] { return wolf->currentState == EnemyState::Escape || !wolf->gameObject()->activeInHierarchy(); }, 40))
        << "state " << static_cast<int>(wolf->currentState);
    ASSERT_TRUE(RunUntil([&] { return ActiveWolves() == 0; }, 11));
    EXPECT_FALSE(hub->BossController->spawned);
}

// The fire's zone is no wall: a bolt shot from outside it reaches the player by the fire.
TEST_F(CreatureSceneTest, ABoltFromOutsideTheZoneReachesThePlayerInside) {
    ASSERT_TRUE(StartGame(25, 1.0, 0.05f));
    CampfireScript* fire = hub->Campfire();
    ASSERT_NE(fire, nullptr);
    fire->campfireExperience = 100000;
    engine::SphereCollider* zone = ZoneSphere(fire);
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(fire->playerChecker);
    const Vector3 centre = zone->transform()->TransformPoint(zone->center());
    const Vector3 target = PlayerTransform()->position() + Vector3(0, 1, 0);
    Vector3 away = target - centre;
    away.y = 0;
    away = away.sqrMagnitude() > 0.01f ? away.normalized() : Vector3(1, 0, 0);
    const Vector3 from = target + away * (WorldRadius(zone) + 3);
    const Vector3 dir = (target - from).normalized();

    auto* stats = hub->_pThirdPersonController->playerElements.get();
    ASSERT_NE(stats, nullptr);
    const float hp = stats->HP();
    engine::GameObject* go =
        Tarnwick::GameManager::Instance()->objectPool.InstantiateEBolt(from, engine::Quaternion::LookRotation(dir));
    ASSERT_NE(go, nullptr);
    EBolt* bolt = go->GetComponent<EBolt>();
    bolt->SetInfor(nullptr);
    bolt->Damage = 500;
    bolt->rb->SetVelocity(dir * 25);
    ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 3, 0.05));
    EXPECT_LT(stats->HP(), hp - 400) << "the bolt hit the player";
}

}  // namespace
