/*
 * Checks how creatures time their guarding, chasing and shooting, by stepping a headless scene and
 * reading states, paths and flags back. The wolf tests take one wolf from a guard zone and feed it
 * a player through the zone's Player pointer and the wolf's own flags, with no sensor involved.
 * The ranged tests do without a zone: they register their own beam and bolt templates and call the
 * shot and trigger handlers directly, so the order of contacts is fixed by the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/creatures/Enemy/EBolt.h"
#include "game/creatures/Enemy/Kinds/Alien.h"
#include "game/creatures/Enemy/Kinds/Wolf.h"
#include "game/creatures/IState/PatrolState.h"
#include "game/creatures/IState/RoleKeys.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The pool is filled before the zone spawns, because the wolf is drawn from it. The tests start
// with that wolf standing guard.
class DangerStatesTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene(100);
        FillPool<Wolf>();
        zone = MakeZone(Vector3(0, 0, 0), {EnemyID::Wolf}, 22);
        Step();
        zone->SpawnEnemy(false);
        wolf = zone->enemyList.at(0).get();
    }
    GuardZone* zone = nullptr;
    Enemy* wolf = nullptr;
};

TEST_F(DangerStatesTest, AGuardStandsOneToTwoSecondsThenPausesThreeSecondsBeforeWalking) {
    float t = 0;
    // The 3 s cap keeps a guard that never moves on from hanging the test; it then fails the upper
    // bound below. Time is counted in frames of 1/60 s, and that bound allows two frames extra.
    while (!wolf->states().IsCurrent<ChaseState>() && t < 3) {
        Step();
        t += 1.0f / 60;
    }
    EXPECT_GE(t, 1.0f - 1e-3f);
    EXPECT_LE(t, 2.0f + 2.0f / 60);
    // The chase starts with the path cleared, so the first patrol step finds it arrived: a pause.
    RunFor(3.0);
    EXPECT_FALSE(wolf->_agent->hasPath() && !wolf->_agent->isStopped());
    RunFor(0.3);
    EXPECT_TRUE(wolf->_agent->hasPath());
    EXPECT_FALSE(wolf->_agent->isStopped());
    // The walk between patrol points runs inside ChaseState, even with no player seen; PatrolState
    // is just the first stand.
    EXPECT_FALSE(wolf->states().IsCurrent<PatrolState>()) << "it never stands guard again by itself";
    for (const Vector3& p : wolf->_patrolPoints)
        EXPECT_LE(Vector3::Distance(Vector3(p.x, 0, p.z), Vector3::zero()), 12.01f) << "within the radius less 10";
}

// The target slides 0.08 m a frame, from z = -10 to 9.12 over 4 s, so a chase that retargeted
// every frame would show a new destination each time.
TEST_F(DangerStatesTest, AChaseRetargetsThePlayerAtMostEveryHalfSecond) {
    auto* target = GameObject::Create("Target");
    target->SetTag("Player");
    target->transform()->SetPosition(Vector3(14, 0, 0));
    zone->Player = target->transform();
    wolf->SawPlayer = true;
    std::vector<float> changes;
    Vector3 last = wolf->_agent->destination();
    for (int i = 0; i < 240; ++i) {
        target->transform()->SetPosition(Vector3(14, 0, -10 + i * 0.08f));
        Step();
        const Vector3 d = wolf->_agent->destination();
        if (Vector3::Distance(d, last) > 1e-3f) changes.push_back(engine::Time::time());
        last = d;
    }
    // With fewer than two changes the loop below would compare nothing and pass.
    ASSERT_GE(changes.size(), 3u);
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_GE(changes[i] - changes[i - 1], 0.5f - 1e-3f);
}

TEST_F(DangerStatesTest, AFighterAttacksAtItsRangeAndGoesBackToPatrolWhenThePlayerLeaves) {
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition(wolf->transform()->position() + Vector3(0.5f, 0, 0));
    zone->Player = target->transform();
    wolf->SawPlayer = true;
    wolf->IsPlayerInAttackRange = true;
    // Long enough to outlast the 1 to 2 s of standing guard and still reach the attack.
    RunFor(2.5);
    EXPECT_EQ(wolf->currentState, EnemyState::Attack);
    EXPECT_TRUE(wolf->IsAttack);
    EXPECT_FALSE(wolf->canAtk);
    zone->OnTriggerExit(playerCollider);
    EXPECT_FALSE(wolf->SawPlayer);
    Step(2);
    EXPECT_EQ(wolf->currentState, EnemyState::Patrol);
    EXPECT_FALSE(wolf->IsAttack);
}

class RangedTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override { SetUpScene(); }
};

TEST_F(RangedTest, AnAlienFiresAtMostOneLaserEveryOneAndAHalfSeconds) {
    auto* go = GameObject::Create("Alien");
    auto* alien = go->AddComponent<Alien>();
    alien->laserBeamPrefab = engine::Resources::RegisterPrefab("TestBeam", [] {
        auto* b = GameObject::Create("Beam");
        b->AddComponent<engine::LineRenderer>()->SetEnabled(false);
        return b;
    });
    alien->IsAttack = true;
    int shots = 0;
    bool wasOn = false;
    // With 1.5 s between shots, beams light at about 0, 1.5 and 3 s, which makes three; a fourth
    // would need 4.5 s.
    for (int i = 0; i < 195; ++i) {  // 3.25 s, the shot event every frame
        alien->ShootEnemy();
        Step();
        const bool on = alien->_laserBeam && alien->_laserBeam->enabled();
        // Counts the change from off to on, so a beam that stays lit for several frames is one
        // shot.
        shots += on && !wasOn;
        wasOn = on;
    }
    EXPECT_EQ(shots, 3);
    alien->IsAttack = false;
    // Waits longer than the 1.5 s between shots, so the cleared IsAttack is the one thing left to
    // hold the beam back.
    RunFor(2);
    alien->ShootEnemy();
    Step();
    EXPECT_FALSE(alien->_laserBeam->enabled()) << "no shot outside the attack";
}

TEST_F(RangedTest, ABoltThatTouchesTheGroundFirstHurtsNobodyAndLeavesAfterTenSeconds) {
    gm->objectPool.EBolts = engine::Resources::RegisterPrefab("TestBolt", [] {
        auto* b = GameObject::Create("Bolt");
        auto* bolt = b->AddComponent<EBolt>();
        bolt->rb = b->AddComponent<engine::Rigidbody>();
        bolt->rb->SetUseGravity(false);
        auto* col = b->AddComponent<engine::SphereCollider>();
        col->SetIsTrigger(true);
        bolt->col = col;
        return b;
    });
    auto* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    auto* groundBox = ground->AddComponent<engine::BoxCollider>();
    auto* target = GameObject::Create("Target");
    target->SetTag("Player");
    auto* targetCol = target->AddComponent<engine::CapsuleCollider>();

    auto* shooter = GameObject::Create("Shooter")->AddComponent<Enemy>();
    shooter->enemyID = EnemyID::Crossbow_Cultist;
    shooter->Damage = 12;
    shooter->CampFireDamage = 4;
    GameObject* go = gm->objectPool.InstantiateEBolt(Vector3(0, 1, 0), engine::Quaternion::identity());
    auto* bolt = go->GetComponent<EBolt>();
    bolt->SetInfor(shooter);
    EXPECT_FLOAT_EQ(bolt->Damage, 12);
    EXPECT_EQ(bolt->CPDamage, 4);
    bolt->OnTriggerEnter(groundBox);
    EXPECT_FALSE(bolt->col->enabled());
    EXPECT_TRUE(bolt->rb->isKinematic());
    // The handler is called by hand, so the disabled collider does not block it; the bolt itself
    // has to ignore a player once it is stuck.
    bolt->OnTriggerEnter(targetCol);
    EXPECT_TRUE(go->activeSelf()) << "a stuck bolt is harmless and stays";
    RunFor(9.9);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(go->activeSelf());
    // A live bolt that meets the player is spent at once.
    GameObject* again = gm->objectPool.InstantiateEBolt(Vector3(0, 1, 0), engine::Quaternion::identity());
    // The pool hands back the same bolt, which was left stuck with its collider off. The collider
    // must be on again once SetInfor has run, or the reused bolt could not hit.
    EXPECT_EQ(again, go);
    again->GetComponent<EBolt>()->SetInfor(shooter);
    EXPECT_TRUE(again->GetComponent<EBolt>()->col->enabled());
    again->GetComponent<EBolt>()->OnTriggerEnter(targetCol);
    EXPECT_FALSE(again->activeSelf());
}

}  // namespace
