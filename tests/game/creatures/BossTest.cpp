/*
 * Drives the boss controller through whole nights and checks which boss appears, whom it hunts and
 * how it leaves. SetUp builds a camp with a burning fire, a snow land, a night clock and a
 * controller that has picked its target, then runs one frame. The tests step further frames, take
 * the wolf from the controller's boss field and push it into states, partly by calling its trigger
 * callbacks directly. To get a second life within one test they repeat one order: BossReturn,
 * clear spawnedInthisNight, SetTarget, Step. The last test needs no boss and checks the geometry
 * of the snow land on its own.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "game/core/Others/MapManager.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/Boss/IBossTarget.h"
#include "game/creatures/Boss/Santa.h"
#include "game/creatures/Boss/States/BossChasingState.h"
#include "game/creatures/Boss/States/BossEscapeState.h"
#include "game/creatures/Boss/States/BossLightScareState.h"
#include "game/creatures/Boss/States/BossScareState.h"
#include "game/creatures/Boss/States/BossStunState.h"
#include "game/creatures/Enemy/MapBoundary.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Flashlight/Flashlight_Lightzone.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A bot as the boss sees it.
class FakeBot : public engine::Component, public IBossTarget {
public:
    // Never dead and never in the fire, so nothing but the hunted flag changes during a test.
    bool IsDead() override { return false; }
    bool InCampFire() override { return false; }
    bool IsTarget() override { return hunted; }
    engine::Transform* TargetTransform() override { return transform(); }
    // The flag records that the hunt was announced, which lets a test see that a spawn called its
    // target and not just stored it.
    void WoftStartHunt() override { hunted = true; }
    void WoftStopHunt() override { hunted = false; }
    bool hunted = false;
};

// Fixture shared by the boss tests. The fire stands under the map object, the player starts at z =
// -30 and the snow land lies off to one side, so by default it is the wolf that comes and not the
// Santa.
class BossTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene(120);
        gm->objectPool.TheWolf = KindTemplate<Boss_>("WolfBoss", EnemyID::TheWolf, [](Boss_& b) { b.isBoss = true; });
        gm->objectPool.Santa = KindTemplate<Santa_>("SantaBoss", EnemyID::Santa, [](Santa_& b) { b.isBoss = true; });
        auto* map = GameObject::Create("Map")->AddComponent<MapManager>();
        fire = GameObject::Create("Campfire", map->transform())->AddComponent<CampfireScript>();
        // Above zero the fire burns. The fire test sets this to 0 to put it out, and the wolf then
        // stops fearing it.
        fire->campfireExperience = 50;
        map->campfire = fire;
        hub->_mapManager = map;
        ice = GameObject::Create("IceLand")->AddComponent<MapBoundary>();
        auto* area = GameObject::Create("Area", ice->transform());
        area->transform()->SetPosition(Vector3(40, 0, 40));
        auto* box = area->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(20, 1, 20));
        // The box serves as a measure only: MapBoundary still finds points inside a disabled
        // collider. Centre 40 and size 20 make the snow land a square from 30 to 50 on x and z.
        box->SetEnabled(false);
        ice->areas.emplace_back(box);
        hub->IceLand = ice;
        controller_ = GameObject::Create("BossController")->AddComponent<BossController>();
        controller_->Camfire = fire->transform();
        hub->BossController = controller_;
        player->transform()->SetPosition(Vector3(0, 0, -30));
        // Both clock flags are set before the target is picked and the first frame runs, so that
        // frame already belongs to a night on which a boss is allowed.
        clock->nightEventsStarted = true;
        clock->allowBossSpawn = true;
        controller_->SetTarget();
        // After this frame the night's wolf may already be out. Tests that want it take one more
        // Step, and tests that want an empty field begin with BossReturn.
        Step();
    }
    // Counts wolves that are out. The cast drops any Santa_ found among the Boss_ objects, and
    // activeInHierarchy drops wolves resting in the pool. The bool adds 0 or 1.
    int ActiveWolves() const {
        int n = 0;
        for (Boss_* b : engine::FindObjectsOfType<Boss_>())
            n += !dynamic_cast<Santa_*>(b) && b->gameObject()->activeInHierarchy();
        return n;
    }
    CampfireScript* fire = nullptr;
    MapBoundary* ice = nullptr;
    // Mind the underscore: controller_ is the boss controller, while the inherited controller is
    // the player's side, the one cast to IBossTarget in the expectations.
    BossController* controller_ = nullptr;
};

// Follows one night and the start of the next. BossReturn takes the wolf away but leaves
// spawnedInthisNight set, and that flag is what keeps the second trip out of the zone quiet.
TEST_F(BossTest, OneWolfANightForOutInAndOutAgain) {
    EXPECT_EQ(controller_->Target(), static_cast<IBossTarget*>(controller));
    Step();
    ASSERT_TRUE(controller_->spawned);
    EXPECT_EQ(ActiveWolves(), 1);
    Boss_* wolf = controller_->boss.get();
    EXPECT_TRUE(wolf->states().IsCurrent<BossChasingState>());
    EXPECT_EQ(wolf->Target(), static_cast<IBossTarget*>(controller));
    controller_->OnTriggerEnter(playerCollider);  // back in the safe zone
    EXPECT_FALSE(controller_->PlayerOutSZ);
    controller_->BossReturn();  // the wolf gave up
    EXPECT_EQ(ActiveWolves(), 0);
    controller_->SetTarget();
    // Leaving the zone with a fresh target is the same situation that brought the first wolf, so
    // the night flag is the thing under test here.
    controller_->OnTriggerExit(playerCollider);
    Step(10);
    EXPECT_EQ(ActiveWolves(), 0) << "one wolf a night";
    // 05:00 clears the night, the next evening picks the target again.
    controller_->spawnedInthisNight = false;
    controller_->SetTarget();
    Step();
    EXPECT_EQ(ActiveWolves(), 1);
    // Compares the pointers, so a second wolf made beside the pooled one would fail even though
    // the count is right.
    EXPECT_EQ(controller_->boss.get(), wolf) << "the same wolf from its pool";
}

TEST_F(BossTest, NothingComesWhenTheClockForbidsItOrWithoutATarget) {
    controller_->BossReturn();
    clock->allowBossSpawn = false;
    controller_->SetTarget();
    Step(5);
    EXPECT_EQ(ActiveWolves(), 0) << "day 2 or a cultist night";
    clock->allowBossSpawn = true;
    controller_->_target = nullptr;
    Step(5);
    EXPECT_EQ(ActiveWolves(), 0);
}

TEST_F(BossTest, ThePlayerInTheSnowLandMeetsTheSantaAndNoWolf) {
    controller_->BossReturn();
    // The wolf from SetUp may have used up this night. With the flag cleared, the player's
    // position is what decides between wolf and Santa.
    controller_->spawnedInthisNight = false;
    // The middle of the snow land, 10 units from each of its sides.
    player->transform()->SetPosition(Vector3(40, 0, 40));
    controller_->SetTarget();
    Step();
    EXPECT_TRUE(controller_->SantaSpawned);
    EXPECT_FALSE(controller_->spawned);
    ASSERT_TRUE(controller_->santa);
    EXPECT_TRUE(ice->IsInside(controller_->santa->transform()->position()));
    // Ten more frames, so that a wolf arriving late beside the Santa would be noticed too.
    Step(10);
    EXPECT_EQ(ActiveWolves(), 0);
    controller_->BossReturn();
    EXPECT_FALSE(controller_->SantaSpawned);
    EXPECT_FALSE(controller_->santa->gameObject()->activeSelf()) << "BossReturn takes the Santa too";
}

TEST_F(BossTest, TheWolfNeverSpawnsInsideTheSnowLand) {
    controller_->BossReturn();
    // Both coordinates are 2 short of the snow land's edge at 30, so a spawn point chosen near the
    // player could easily fall inside it.
    player->transform()->SetPosition(Vector3(28, 0, 28));  // next to the snow land
    // One spawn could miss the snow land by luck, so eight nights are played. Each round ends with
    // BossReturn, which leaves the field empty for the next.
    for (int night = 0; night < 8; ++night) {
        controller_->spawnedInthisNight = false;
        controller_->SetTarget();
        Step();
        ASSERT_TRUE(controller_->spawned);
        EXPECT_FALSE(ice->IsInside(controller_->boss->transform()->position()));
        controller_->BossReturn();
    }
}

TEST_F(BossTest, ASpawnPointInAZoneIsRetriedAndNoPointMeansNoWolfThisTick) {
    controller_->BossReturn();
    // The number given a name here must match the layer set on the zone object below, or a lookup
    // by the name "Zone" would not find the sphere.
    engine::LayerMask::SetLayerName(9, "Zone");
    auto* zone = GameObject::Create("BigZone");
    zone->SetLayer(9);
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    // Far larger than the distances used in this scene, so no retry can find a point outside the
    // zone.
    sphere->SetRadius(500);
    controller_->spawnedInthisNight = false;
    controller_->SetTarget();
    Step();
    EXPECT_FALSE(controller_->spawned);
    EXPECT_EQ(ActiveWolves(), 0) << "not at the camp either";
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "BotPetWalking: Obstacle detected at ("));
    GameObject::Destroy(zone);
    // There is no SetTarget and no flag reset before these frames: the blocked attempt must leave
    // both the target and the night's wolf available.
    Step(3);
    EXPECT_TRUE(controller_->spawned) << "tried again once the way is clear";
}

TEST_F(BossTest, ANewLifeStartsChasingEvenIfTheLastEndedInsideTheFire) {
    Step();
    Boss_* wolf = controller_->boss.get();
    ASSERT_NE(wolf, nullptr);
    // These two flags imitate a life that ended in the fire. If they survived the pool, the next
    // life would begin scared instead of hunting.
    wolf->inSideCF = true;
    wolf->scare = true;
    controller_->BossReturn();
    controller_->spawnedInthisNight = false;
    controller_->SetTarget();
    Step();
    // The test has meaning only if the pool returns the same object, since a new wolf would have
    // clean flags anyway.
    EXPECT_EQ(controller_->boss.get(), wolf);
    EXPECT_TRUE(wolf->states().IsCurrent<BossChasingState>());
    // The state machine and the currentState enum are separate records of the same thing, so both
    // are checked.
    EXPECT_EQ(wolf->currentState, EnemyState::Chase);
    EXPECT_FALSE(wolf->scare);
}

TEST_F(BossTest, AStaleStunCallIsIgnoredAfterAReturnAndARespawn) {
    Step();
    Boss_* wolf = controller_->boss.get();
    wolf->inSideCF = true;
    // Entering the stun starts a delayed call that sends the wolf away about 2 s later. The wolf
    // is returned and spawned again before that time is up.
    wolf->ChangeState<BossStunState>();
    controller_->BossReturn();
    controller_->spawnedInthisNight = false;
    controller_->SetTarget();
    Step();
    ASSERT_EQ(controller_->boss.get(), wolf);
    // Past the 2 s delay counted from the old stun. If the old call still counted, the new life
    // would show Escape here.
    RunFor(2.5);
    EXPECT_NE(wolf->currentState, EnemyState::Escape);
    // Within one life the call still sends the wolf away.
    wolf->inSideCF = true;
    wolf->ChangeState<BossStunState>();
    // Just over the 2 s delay, this time with no return in between.
    RunFor(2.1);
    EXPECT_EQ(wolf->currentState, EnemyState::Escape);
}

TEST_F(BossTest, TheTargetIsRefreshedAtEachSpawn) {
    Step();
    Boss_* wolf = controller_->boss.get();
    controller_->BossReturn();
    auto* bot = GameObject::Create("Bot")->AddComponent<FakeBot>();
    bot->transform()->SetPosition(Vector3(-30, 0, 0));
    // Written straight to the field because SetTarget would make its own choice. The spawn has to
    // read the new value and not keep the target of the wolf's former life.
    controller_->_target = bot;
    controller_->spawnedInthisNight = false;
    Step();
    ASSERT_EQ(controller_->boss.get(), wolf);
    EXPECT_EQ(wolf->Target(), static_cast<IBossTarget*>(bot));
    // Shows that the spawn also called WoftStartHunt on the new target.
    EXPECT_TRUE(bot->hunted);
}

TEST_F(BossTest, DaybreakSendsTheWolfAwayOnceAndItGoesBackToItsPool) {
    Step();
    Boss_* wolf = controller_->boss.get();
    controller_->BossEscape();
    ASSERT_TRUE(wolf->states().IsCurrent<BossEscapeState>());
    auto* escape = static_cast<BossEscapeState*>(wolf->states().Get<BossEscapeState>());
    // Keeps the start time of the first escape. Half a second later a repeated start would give a
    // different value, so equality proves that the second call changed nothing.
    const float started = escape->_escapeStartTime;
    RunFor(0.5);
    controller_->BossEscape();
    EXPECT_FLOAT_EQ(escape->_escapeStartTime, started) << "not repeated";
    EXPECT_EQ(wolf->Move_ID, 1);
    // Long enough for the wolf to finish its escape. Afterwards the controller has to be cleared
    // as well: nothing spawned and no target.
    RunFor(10);
    EXPECT_FALSE(wolf->gameObject()->activeSelf());
    EXPECT_FALSE(controller_->spawned);
    EXPECT_EQ(controller_->Target(), nullptr);
}

TEST_F(BossTest, TheWolfHuntsThePlayerAndIgnoresDamage) {
    Step();
    Boss_* wolf = controller_->boss.get();
    // The distance is compared before and after one second, so the test does not depend on the
    // wolf's speed or path.
    const float before = Vector3::Distance(wolf->transform()->position(), player->transform()->position());
    RunFor(1.0);
    EXPECT_LT(Vector3::Distance(wolf->transform()->position(), player->transform()->position()), before);
    wolf->TakeDamage(500);
    // The second overload, with an attacker and a flag, must leave the health alone just as the
    // first one does.
    wolf->TakeDamage(500, player->transform(), true);
    EXPECT_FLOAT_EQ(wolf->health, wolf->maxHealth);
}

TEST_F(BossTest, AFlashlightFreezesTheWolfAtNightUntilItLetsGo) {
    Step();
    Boss_* wolf = controller_->boss.get();
    auto* capsule = wolf->GetComponent<engine::CapsuleCollider>();
    wolf->gameObject()->SetTag("Boss");
    auto* beam = GameObject::Create("Beam")->AddComponent<Flashlight_Lightzone>();
    // The callbacks are called by hand with the wolf's capsule, so the result does not depend on
    // where the beam object stands.
    beam->OnTriggerEnter(capsule);
    EXPECT_TRUE(wolf->states().IsCurrent<BossLightScareState>());
    EXPECT_TRUE(wolf->IsStunned);
    beam->OnTriggerExit(capsule);
    EXPECT_TRUE(wolf->states().IsCurrent<BossChasingState>());
    EXPECT_FALSE(wolf->IsStunned);
    // Ends the night while the beam is empty. The same contact that froze the wolf a moment ago
    // now has to leave it chasing.
    clock->nightEventsStarted = false;
    beam->OnTriggerEnter(capsule);
    EXPECT_TRUE(wolf->states().IsCurrent<BossChasingState>()) << "by day the beam does nothing";
}

// The beam holds every boss it catches, and lets go only of one it still holds: a wolf escaping
// at daybreak, or one back in its pool, keeps what it is doing.
TEST_F(BossTest, TheBeamHoldsEveryBossAndReleasesOnlyThoseStillFrozen) {
    Step();
    Boss_* wolf = controller_->boss.get();
    wolf->gameObject()->SetTag("Boss");
    // The controller brings one wolf a night, so the second boss is taken straight from the pool.
    auto* second = gm->objectPool.GetBoss(Vector3(5, 0, -20))->GetComponent<Boss_>();
    ASSERT_NE(second, wolf);
    second->gameObject()->SetTag("Boss");
    Step();
    auto* beam = GameObject::Create("Beam")->AddComponent<Flashlight_Lightzone>();
    auto* wolfBody = wolf->GetComponent<engine::CapsuleCollider>();
    auto* secondBody = second->GetComponent<engine::CapsuleCollider>();
    beam->OnTriggerEnter(wolfBody);
    beam->OnTriggerEnter(secondBody);
    EXPECT_EQ(beam->_currentBoss.size(), 2u);
    // Switching the beam off has to release both held bosses and empty the list, without any exit
    // callback from their colliders.
    beam->ChangeLightZoneState(false);
    EXPECT_TRUE(wolf->states().IsCurrent<BossChasingState>());
    EXPECT_TRUE(second->states().IsCurrent<BossChasingState>()) << "the first caught is not left frozen";
    EXPECT_TRUE(beam->_currentBoss.empty());

    // Daybreak while frozen: switching off leaves the wolf escaping.
    beam->ChangeLightZoneState(true);
    beam->OnTriggerEnter(wolfBody);
    // The escape replaces the frozen state while the beam still lists the wolf. Releasing it
    // blindly would turn it back to chasing.
    controller_->BossEscape();
    ASSERT_TRUE(wolf->states().IsCurrent<BossEscapeState>());
    clock->nightEventsStarted = false;
    beam->ChangeLightZoneState(false);
    EXPECT_TRUE(wolf->states().IsCurrent<BossEscapeState>());

    // A boss that went back to its pool while held is left alone; an exit after the night forgets.
    clock->nightEventsStarted = true;
    beam->ChangeLightZoneState(true);
    beam->OnTriggerEnter(secondBody);
    // Deactivating the object stands for its return to the pool. The beam still holds it at this
    // moment.
    second->gameObject()->SetActive(false);
    beam->ChangeLightZoneState(false);
    // The frozen state is simply what it had when it was switched off. Chasing here would mean the
    // beam had touched an inactive boss.
    EXPECT_TRUE(second->states().IsCurrent<BossLightScareState>());
    second->gameObject()->SetActive(true);
    beam->OnTriggerEnter(secondBody);
    clock->nightEventsStarted = false;
    // The exit has two effects that part by day: the boss leaves the beam's list, but its state is
    // not changed.
    beam->OnTriggerExit(secondBody);
    EXPECT_TRUE(beam->_currentBoss.empty());
    EXPECT_TRUE(second->states().IsCurrent<BossLightScareState>()) << "by day an exit only forgets";
}

TEST_F(BossTest, TheBurningFireStunsTheWolfOnceAndHoldsItOffUntilItLeaves) {
    Step();
    Boss_* wolf = controller_->boss.get();
    auto* zoneObject = GameObject::Create("FireZone", fire->transform());
    zoneObject->SetTag("Campfire");
    auto* zone = zoneObject->AddComponent<engine::SphereCollider>();
    zone->SetIsTrigger(true);
    zone->SetRadius(6);
    // The core of the fire: stunned once, gone 2 s later (real time).
    wolf->_agent->Warp(Vector3(0, 0, 4));
    Step();
    wolf->OnTriggerStay(zone);
    EXPECT_TRUE(wolf->inSideCF);
    EXPECT_TRUE(wolf->scare);
    EXPECT_TRUE(wolf->states().IsCurrent<BossStunState>());
    EXPECT_TRUE(wolf->IsStunned);
    // Leaving the fire's small hit box well inside the zone is no leaving of the fire.
    fire->campfireZone = zoneObject;
    auto* hitObject = GameObject::Create("FireHit", fire->transform());
    hitObject->SetTag("Campfire");
    auto* hitBox = hitObject->AddComponent<engine::BoxCollider>();
    hitBox->SetIsTrigger(true);
    wolf->OnTriggerExit(hitBox);
    EXPECT_TRUE(wolf->inSideCF);
    wolf->OnTriggerExit(zone);
    EXPECT_FALSE(wolf->inSideCF);
    // The wolf has already left the zone and inSideCF is false, yet the stun begun inside still
    // ends in the escape.
    RunFor(2.1);
    EXPECT_EQ(wolf->currentState, EnemyState::Escape);
    wolf->OnTriggerStay(zone);
    EXPECT_TRUE(wolf->states().IsCurrent<BossEscapeState>()) << "stunned once a life";
    // Set on the transform directly, as the callback on the next line reads it before any frame
    // runs. 5.9 lies between the limit of 5.4 and the zone's edge at 6.
    wolf->transform()->SetPosition(Vector3(0, 0, 5.9f));
    wolf->OnTriggerStay(zone);
    EXPECT_FALSE(wolf->inSideCF) << "beyond 90 % of the radius";
    // With the player inside, an arrival at the burning fire pushes it out and scares it.
    controller_->BossReturn();
    controller_->spawnedInthisNight = false;
    controller_->SetTarget();
    Step();
    ASSERT_EQ(controller_->boss.get(), wolf);
    fire->playerChecker = true;
    // 5.5 is inside the zone of radius 6 but beyond the 5.4 core, so this arrival leads to the
    // scare and not to the stun.
    wolf->_agent->Warp(Vector3(0, 0, 5.5f));
    Step();
    wolf->OnTriggerEnter(zone);
    EXPECT_GT(wolf->transform()->position().z, 5.7f);
    EXPECT_TRUE(wolf->states().IsCurrent<BossScareState>());
    // The two runs enclose a scare of 10 s: still scared at 9.9, escaping by 10.1.
    RunFor(9.9);
    EXPECT_TRUE(wolf->states().IsCurrent<BossScareState>());
    RunFor(0.2);
    EXPECT_EQ(wolf->currentState, EnemyState::Escape);
    // A fire that goes out ends the scare: the hunt goes on.
    controller_->BossReturn();
    controller_->spawnedInthisNight = false;
    controller_->SetTarget();
    Step();
    wolf->ChangeState<BossScareState>();
    fire->campfireExperience = 0;
    // A single frame is enough for the scared wolf to notice that the fire is out.
    Step();
    EXPECT_TRUE(wolf->states().IsCurrent<BossChasingState>());
    wolf->OnTriggerEnter(zone);
    EXPECT_TRUE(wolf->states().IsCurrent<BossChasingState>()) << "a dead fire holds nothing off";
}

TEST(MapBoundaryTest, InsideAndClosestPointsOnTheBoxes) {
    // Declared before the application, so it is destroyed after it and still exists while the
    // application shuts down.
    testsupport::LogCapture capture;
    engine::Application app;
    auto* root = GameObject::Create("Snow");
    auto* land = root->AddComponent<MapBoundary>();
    // Adds a disabled box of 10 by 10 to the land. It reaches 5 units from its centre on x and z.
    auto box = [&](const Vector3& at) {
        auto* go = GameObject::Create("Box", root->transform());
        go->transform()->SetPosition(at);
        auto* b = go->AddComponent<engine::BoxCollider>();
        b->SetSize(Vector3(10, 1, 10));
        b->SetEnabled(false);
        land->areas.emplace_back(b);
        return b;
    };
    EXPECT_FALSE(land->IsInside(Vector3::zero())) << "no boxes hold nothing";
    EXPECT_EQ(land->GetClosestOutsidePoint(Vector3(1, 2, 3)), Vector3(1, 2, 3));
    box(Vector3::zero());
    // The boxes span -5 to 5 and 5 to 15 on x, so they share the face at x = 5 and leave no gap
    // between them.
    box(Vector3(10, 0, 0));
    EXPECT_TRUE(land->IsInside(Vector3(5, 0, 5))) << "a point on a face counts as inside";
    EXPECT_TRUE(land->IsInside(Vector3(-5, 40, 0))) << "height is ignored";
    EXPECT_FALSE(land->IsInside(Vector3(-5.01f, 0, 0)));
    // The point is 3 outside the face at x = -5. Only x is moved to the face, while the height 3
    // and z = 1 stay as they were.
    const Vector3 in = land->GetClosestInsidePoint(Vector3(-8, 3, 1));
    EXPECT_NEAR(in.x, -5, 1e-4);
    EXPECT_NEAR(in.y, 3, 1e-4);
    EXPECT_NEAR(in.z, 1, 1e-4);
    // Pushing (4, 0, 0) out through the near X face would land in the second box.
    const Vector3 out = land->GetClosestOutsidePoint(Vector3(4, 7, 0));
    EXPECT_FALSE(land->IsInside(out));
    EXPECT_NEAR(out.x, 4, 1e-3);
    // The way out through z is 5 long, and both sides are equally near, hence the absolute value.
    // The tolerance leaves room for a point slightly past the face, because one exactly on it
    // would count as inside.
    EXPECT_NEAR(std::abs(out.z), 5, 0.05f);
    EXPECT_NEAR(out.y, 7, 1e-4);
    EXPECT_EQ(land->GetClosestOutsidePoint(Vector3(30, 0, 0)), Vector3(30, 0, 0));
}

}  // namespace
