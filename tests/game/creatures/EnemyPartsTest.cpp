/*
 * Tests the parts that hang on an enemy: the weapon's hit box, the sight and reach triggers, the
 * bow and the Christmas model switch. SetUp lets a guard zone spawn one wolf, and each test builds
 * the part it needs, mostly on that wolf. Trigger handlers and animation messages are called
 * directly, so no colliders have to meet in the physics. Only the attack cooldown needs time to
 * pass.
 */
#include <gtest/gtest.h>

#include "game/core/Event/ChangeNoelEvent.h"
#include "game/creatures/Enemy/BowEnemyAction.h"
#include "game/creatures/Enemy/CampFireTakeDamge.h"
#include "game/creatures/Enemy/EnemySight.h"
#include "game/creatures/Enemy/EnemySwitcher.h"
#include "game/creatures/Enemy/EnemyTakeDamage.h"
#include "game/creatures/Enemy/Kinds/Wolf.h"
#include "game/creatures/Enemy/MelleEnemyAction.h"
#include "game/world/Campfire/CampfireScript.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class EnemyPartsTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene();
        FillPool<Wolf>();
        zone = MakeZone(Vector3::zero(), {EnemyID::Wolf});
        Step();
        // Spawning directly fills enemyList without the player arriving, so the zone does not know
        // the player yet. The sight test depends on this.
        zone->SpawnEnemy(false);
        // A borrowed pointer; the creature is held through the zone's list.
        wolf = zone->enemyList[0].get();
    }
    GuardZone* zone = nullptr;
    Enemy* wolf = nullptr;
};

TEST_F(EnemyPartsTest, AMissedSwingLeavesTheHitBoxLiveUntilItTouchesTheFire) {
    auto* hitObject = GameObject::Create("Weapon", wolf->transform());
    auto* box = hitObject->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* hit = hitObject->AddComponent<EnemyTakeDamage>();
    hit->enemy = wolf;
    hit->col = box;
    auto* action = wolf->gameObject()->AddComponent<MelleEnemyAction>();
    action->weapon = box;
    action->enemy = wolf;
    // The box starts switched off so that the next check proves OnAttack switched it on.
    box->SetEnabled(false);
    EXPECT_TRUE(action->OnMessage("OnAttack"));
    EXPECT_TRUE(box->enabled());
    auto* tree = GameObject::Create("Tree");
    tree->SetTag("Tree");
    hit->OnTriggerEnter(tree->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(box->enabled()) << "a miss keeps the box live";
    auto* fire = GameObject::Create("Campfire")->AddComponent<CampfireScript>();
    fire->campfireExperience = 10;
    // The tag and the damage receiver sit on a child of the fire; the blow reaches CampfireScript
    // through the campFire pointer.
    auto* fireHit = GameObject::Create("CampfireHit", fire->transform());
    fireHit->SetTag("Campfire");
    fireHit->AddComponent<CampFireTakeDamge>()->campFire = fire;
    wolf->CampFireDamage = 4;
    hit->OnTriggerEnter(fireHit->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(box->enabled());
    // 10 experience minus the wolf's CampFireDamage of 4.
    EXPECT_EQ(fire->campfireExperience, 6);
    // Called by hand although the box is off, so the handler itself has to refuse the second blow.
    hit->OnTriggerEnter(fireHit->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(fire->campfireExperience, 6) << "one blow per swing";
    // The swing's end: the cooldown gives the next swing after 1 / Atkspeed s.
    wolf->IsAttack = true;
    wolf->canAtk = false;
    wolf->Atkspeed = 2;
    EXPECT_TRUE(action->OnMessage("OffAttack"));
    // IsAttack falls as soon as the swing ends, while canAtk waits for the cooldown.
    EXPECT_FALSE(wolf->IsAttack);
    // With Atkspeed 2 the wait is 1 / 2 = 0.5 s, so the checks fall at 0.45 s and 0.55 s.
    RunFor(0.45);
    EXPECT_FALSE(wolf->canAtk);
    RunFor(0.1);
    EXPECT_TRUE(wolf->canAtk);
}

TEST_F(EnemyPartsTest, SightSeesOnlyTheZonesPlayerAndReachAnyPlayer) {
    auto* sight = GameObject::Create("Sight", wolf->transform())->AddComponent<EnemySight>();
    sight->enemy = wolf;
    sight->OnTriggerEnter(playerCollider);
    EXPECT_FALSE(wolf->SawPlayer) << "the player is not in the zone yet";
    zone->OnTriggerEnter(playerCollider);
    // The earlier touch was dropped and not remembered, so the sight has to be entered again once
    // the zone knows the player.
    sight->OnTriggerEnter(playerCollider);
    EXPECT_TRUE(wolf->SawPlayer);
    wolf->atkRange->OnTriggerEnter(playerCollider);
    EXPECT_TRUE(wolf->IsPlayerInAttackRange);
    wolf->atkRange->OnTriggerExit(playerCollider);
    EXPECT_FALSE(wolf->IsPlayerInAttackRange);
    // The reach trigger takes its radius from the wolf's Range, so the trigger and the attack
    // distance agree.
    EXPECT_FLOAT_EQ(wolf->atkRange->range->radius(), wolf->Range);
    // Without a zone (a campfire attacker) the player in reach is reported as well.
    wolf->guardZone = nullptr;
    wolf->atkRange->OnTriggerEnter(playerCollider);
    EXPECT_TRUE(wolf->IsPlayerInAttackRange);
    wolf->atkRange->OnTriggerExit(playerCollider);
    EXPECT_FALSE(wolf->IsPlayerInAttackRange);
}

TEST_F(EnemyPartsTest, ABowWithoutARangedOwnerLogsAndShootsNothing) {
    auto* bow = GameObject::Create("Bow")->AddComponent<BowEnemyAction>();
    // The message counts as handled, and so returns true, even though no arrow can be shot.
    EXPECT_TRUE(bow->OnMessage("Shoot"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[BowEnemyAction] bowEnemy is null, cannot shoot!"));
}

TEST_F(EnemyPartsTest, TheChristmasSwitchChangesModelAndHealsToTheRow) {
    auto* sw = wolf->gameObject()->AddComponent<EnemySwitcher>();
    sw->CurrentEnemy = wolf;
    sw->OriginalEnemy.Model = GameObject::Create("Normal", wolf->transform());
    sw->OtherEnemy.Model = GameObject::Create("Noel", wolf->transform());
    // Both sides share the wolf's one bar, so only the models differ between them.
    sw->OriginalEnemy.HpBar = wolf->HPBar;
    sw->OtherEnemy.HpBar = wolf->HPBar;
    // otherID picks the data row used while the event is on; the wolf's own row returns when it
    // ends.
    wolf->otherID = EnemyID::PolarBear;
    wolf->switcher = sw;
    // A low value shows that the switch sets health to the row's full HP and does not carry the
    // old amount over.
    wolf->health = 3;
    ChangeNoelEvent on(true);
    // The hub's flag is set before the event is raised, so a listener finds the same answer in the
    // flag and in the event.
    hub->isNoelEvent = true;
    Ostrel::Core::EventManager::Instance().Raise(on);
    EXPECT_TRUE(sw->OtherEnemy.Model->activeSelf());
    EXPECT_FALSE(sw->OriginalEnemy.Model->activeSelf());
    EXPECT_FLOAT_EQ(wolf->health, gm->GetEnemyData(EnemyID::PolarBear)->HP);
    hub->isNoelEvent = false;
    ChangeNoelEvent off(false);
    Ostrel::Core::EventManager::Instance().Raise(off);
    EXPECT_TRUE(sw->OriginalEnemy.Model->activeSelf());
    EXPECT_FLOAT_EQ(wolf->health, gm->GetEnemyData(EnemyID::Wolf)->HP);
}

}  // namespace
