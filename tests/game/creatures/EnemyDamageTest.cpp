/*
 * Puts pooled enemies, mostly a wolf, through hits, traps, knock-back, loot and death. Spawn takes
 * a creature from the pool and calls SetInfor, which starts a new life; the tests then call
 * TakeDamage or Stun directly and read the enemy's own fields. Effects that take time are checked
 * after Step or RunFor has moved the scene on. Animals vanish at the moment of death, while a
 * cultist's body stays for a while before the pool gets it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/Item.h"
#include "game/creatures/Enemy/Kinds/SpearCultist.h"
#include "game/creatures/Enemy/Kinds/Wolf.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class EnemyDamageTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene();
        FillPool<Wolf>();
        // The wolf's single drop row is a Log at rate 100, and the pool's Fuel list holds a
        // template with the same fuelID. The loot test needs both to count exactly one new item
        // per death.
        gm->data.rawDropRateData.rawDropRates = {{EnemyID::Wolf, GlobalItemID::Log, ItemType::Fuel, 100}};
        gm->objectPool.Fuel = {ItemTemplate<Fuel>("LootLog", [](Fuel& f) { f.fuelID = FuelID::Log; })};
    }
    // SetInfor follows GetEnemy because the pool may hand back a creature used before; the tests
    // expect 60 health from here on.
    Wolf* Spawn(const Vector3& at = Vector3(0, 0, 0)) {
        GameObject* go = gm->objectPool.GetEnemy(EnemyID::Wolf, at);
        auto* w = go->GetComponent<Wolf>();
        w->SetInfor();
        return w;
    }
    GameObject* attacker = nullptr;
    // One attacker object is made on first use and then moved, so a transform handed out earlier
    // in the same test moves as well.
    engine::Transform* Attacker(const Vector3& at) {
        if (!attacker) attacker = GameObject::Create("Attacker");
        attacker->transform()->SetPosition(at);
        return attacker->transform();
    }
    // Counts Items of every type, not only logs, so callers compare it with a count taken before
    // the kill.
    int LogsOnMap() const { return static_cast<int>(engine::FindObjectsOfType<Item>().size()); }
};

// A table of the hit rules: the kind of hit, its damage and who dealt it, and what follows.
TEST_F(EnemyDamageTest, MeleeAndPlainHitsFollowTheirRules) {
    struct Case {
        const char* name;
        bool melee;
        float damage;
        bool isPlayer;
        float healthAfter;  // from the wolf's 60
        bool dies;
        // Whether CurrentXP must grow. A deadly plain hit, which names no attacker, grants it too;
        // a deadly melee hit by a bot does not.
        bool experience;
    };
    const Case cases[] = {
        {"melee for the exact health, by the player", true, 60, true, 0, true, true},
        {"melee for the exact health, by a bot", true, 60, false, 0, true, false},
        {"melee past the health is floored", true, 75, true, 0, true, true},
        {"plain past the health goes below zero", false, 75, false, -15, true, true},
        {"plain hit, not deadly", false, 20, false, 40, false, false},
        {"melee, not deadly", true, 20, true, 40, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Experience carries over from one case to the next, so each case compares with a reading
        // taken just before its own hit.
        const int xpBefore = level->CurrentXP;
        Wolf* w = Spawn();
        // healthAfter is worked out from 60, so the case stops here if the wolf did not start with
        // full health.
        ASSERT_FLOAT_EQ(w->health, 60);
        if (c.melee)
            w->TakeDamage(c.damage, Attacker(Vector3(-2, 0, 0)), c.isPlayer);
        else
            w->TakeDamage(c.damage);
        EXPECT_FLOAT_EQ(w->health, c.healthAfter);
        EXPECT_EQ(w->_hasDied, c.dies);
        EXPECT_EQ(level->CurrentXP > xpBefore, c.experience);
        // The bar never flips, whatever the health.
        EXPECT_GE(w->HPBar->size().x, 0.0f);
        EXPECT_LE(w->HPBar->size().x, 2.56f);
        if (c.dies) {
            EXPECT_FALSE(w->gameObject()->activeSelf()) << "an animal leaves at once";
        }
        if (!c.dies) {
            EXPECT_TRUE(w->HPBarParent->activeSelf());
            // The full bar is 2.56 wide: 40 of 60 health gives 40 / 60 * 2.56, about 1.71.
            EXPECT_NEAR(w->HPBar->size().x, c.healthAfter / 60 * 2.56f, 1e-4);
        }
        Step(30);  // let any knock-back end
        // Survivors are switched off by hand so that no case leaves an active wolf behind; the
        // dead ones are inactive already.
        w->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyDamageTest, AKnockbackBlocksMeleeButNotBulletsAndPushesAwayFromTheAttacker) {
    Wolf* w = Spawn();
    w->TakeDamage(10, Attacker(Vector3(-3, 0, 0)), true);
    EXPECT_TRUE(w->IsHitAttack);
    EXPECT_TRUE(w->_isKnockback);
    // The first swing took 60 to 50. This one comes before any step, so the knock-back is still
    // running and health must stay at 50.
    w->TakeDamage(10, Attacker(Vector3(-3, 0, 0)), true);
    EXPECT_FLOAT_EQ(w->health, 50) << "a second swing during the knock-back does nothing";
    w->TakeDamage(5);
    EXPECT_FLOAT_EQ(w->health, 45) << "a bullet still lands";
    // The push runs on real time: it ends even while the game is paused.
    engine::Time::SetTimeScale(0);
    Step(30);
    // The time scale is global, so it goes back to 1 before anything else in the test relies on
    // running time.
    engine::Time::SetTimeScale(1);
    EXPECT_FALSE(w->IsHitAttack);
    EXPECT_FALSE(w->_isKnockback);
    // The attacker stands at x = -3 and the wolf at 0, both at z = 0, so the push goes along +x
    // and z must hardly change.
    EXPECT_GT(w->transform()->position().x, 0.5f) << "pushed away from the attacker";
    EXPECT_NEAR(w->transform()->position().z, 0, 1e-3);
    w->TakeDamage(10, Attacker(Vector3(-3, 0, 0)), true);
    // 45 left after the bullet, minus 10.
    EXPECT_FLOAT_EQ(w->health, 35) << "hittable again";
}

TEST_F(EnemyDamageTest, ACagedEnemyStaysInPlaceAndKeepsTheLongerKnockback) {
    Wolf* w = Spawn(Vector3(2, 0, 2));
    w->SetUpCaged();
    EXPECT_TRUE(w->isInCage);
    const Vector3 before = w->transform()->position();
    // The attacker is on the wolf's -x side, so a free wolf would be pushed towards +x; the cage
    // has to cancel that movement while the hit itself still counts.
    w->TakeDamage(5, Attacker(Vector3(0, 0, 2)), true);
    Step(30);
    Vector3 moved = w->transform()->position() - before;
    moved.y = 0;  // the end of a push settles on the mesh
    EXPECT_LT(moved.magnitude(), 0.05f);
    EXPECT_FLOAT_EQ(w->knockbackTime, 0.3f);
}

TEST_F(EnemyDamageTest, BossesIgnoreDamageAndTrapsAndAWeakEnemyDiesInATrap) {
    Wolf* w = Spawn();
    w->isBoss = true;
    w->TakeDamage(100, Attacker(Vector3(-1, 0, 0)), true);
    w->TakeDamage(100);
    w->Stun(5);
    EXPECT_FLOAT_EQ(w->health, 60);
    EXPECT_FALSE(w->stuned);
    w->isBoss = false;
    // The trap deals 5, so exactly 5 health brings the wolf to 0, and that already counts as dead.
    w->health = 5;
    w->Stun(5);
    EXPECT_TRUE(w->_hasDied);
}

TEST_F(EnemyDamageTest, ATrapStunsForThreeSecondsWithoutRunningTheState) {
    Wolf* w = Spawn();
    // The argument is the damage and not the length of the stun: 60 - 5 = 55.
    w->Stun(5);
    EXPECT_TRUE(w->stuned);
    EXPECT_FLOAT_EQ(w->health, 55);
    EXPECT_TRUE(w->_agent->isStopped());
    w->Stun(5);
    EXPECT_FLOAT_EQ(w->health, 55) << "a second trap during the stun is ignored";
    // The two runs bracket the three seconds: still stunned at 2.9 s, free again at 3.1 s.
    RunFor(2.9);
    EXPECT_TRUE(w->stuned);
    RunFor(0.2);
    EXPECT_FALSE(w->stuned);
    EXPECT_FALSE(w->_agent->isStopped());
}

TEST_F(EnemyDamageTest, AnAnimalsLootDropsOnceWhereItFellAfterItsBodyLeft) {
    Wolf* w = Spawn(Vector3(6, 0, -4));
    const int before = LogsOnMap();
    // No step follows the hit, so the log must already exist when TakeDamage returns.
    w->TakeDamage(100);
    EXPECT_EQ(LogsOnMap(), before + 1);
    Item* log = nullptr;
    // Keeps the last Item found, which is the dropped log as long as no other item lies in the
    // scene.
    for (Item* i : engine::FindObjectsOfType<Item>()) log = i;
    ASSERT_NE(log, nullptr);
    EXPECT_NEAR(log->transform()->position().x, 6, 0.6f);
    EXPECT_NEAR(log->transform()->position().z, -4, 0.6f);
    // Both calls are repeated on a wolf that is already dead; neither may add a second log.
    w->Die();
    w->DropItem();
    EXPECT_EQ(LogsOnMap(), before + 1) << "one drop and one pool return per life";
}

TEST_F(EnemyDamageTest, ANewLifeEndsAKnockbackOrJumpCutOffInTheLastOne) {
    Wolf* w = Spawn();
    w->TakeDamage(10, Attacker(Vector3(-3, 0, 0)), true);
    ASSERT_TRUE(w->IsHitAttack);
    // Switched off mid-push (its zone went to sleep), and as if mid-jump.
    w->gameObject()->SetActive(false);
    // The jump is imitated by hand: the flag is set and the agent is stopped and no longer drives
    // the transform, which is how a cut-off jump leaves things.
    w->_isJumping = true;
    w->_agent->SetUpdatePosition(false);
    w->_agent->SetUpdateRotation(false);
    w->_agent->SetIsStopped(true);
    w->gameObject()->SetActive(true);
    // SetInfor has to undo all of it. A leftover flag would block melee or jumping, and a detached
    // agent would no longer move the body.
    w->SetInfor();
    EXPECT_FALSE(w->IsHitAttack);
    EXPECT_FALSE(w->_isKnockback);
    EXPECT_FALSE(w->_isJumping);
    EXPECT_TRUE(w->_agent->updatePosition());
    EXPECT_TRUE(w->_agent->updateRotation());
    EXPECT_FALSE(w->_agent->isStopped());
    // A push tween left alive would go on moving the transform during the new life.
    EXPECT_FALSE(engine::Tween::IsTweeningTarget(w->transform()));
    w->TakeDamage(10, Attacker(Vector3(-3, 0, 0)), true);
    EXPECT_FLOAT_EQ(w->health, 50) << "melee lands again in the new life";
}

TEST_F(EnemyDamageTest, ACorpseLiesFiveSecondsThenGoesBackToItsPool) {
    FillPool<SpearCultist>("Cultist");
    GameObject* go = gm->objectPool.GetEnemy(EnemyID::Spear_Cultist, Vector3::zero());
    auto* c = go->GetComponent<SpearCultist>();
    c->SetInfor();
    c->TakeDamage(1000);
    EXPECT_TRUE(go->activeSelf());
    // 4.9 s and then 5.1 s bracket the five seconds that the body lies there.
    RunFor(4.9);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(go->activeSelf());
    // Getting the same object back shows that it was returned for reuse and not merely hidden.
    EXPECT_EQ(gm->objectPool.GetEnemy(EnemyID::Spear_Cultist, Vector3::zero()), go) << "back in its pool";
}

}  // namespace
