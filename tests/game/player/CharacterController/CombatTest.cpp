/*
 * Drives the player's swings and the blows against it, then checks hits, flags, events and time
 * scale. A test sets state by hand, starts one action and runs frames, because the hit box, the
 * stun and the die panel all act some time after the call that starts them. The swing tests use
 * the shared combat scene as it is, while the damage tests add a tracker and a warning banner so
 * that analytics events and flashes can be read back. Tests that loop over cases keep one player
 * throughout, so each pass has to undo or overwrite what the previous one left: spawned targets,
 * HP, the death flag and the time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/ui/LevelUpPanel/DiePanel.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "game/player/Camera/TouchField.h"
#include "packages/tracking/TrackingManager.h"
#include "tests/engine/services/StandIns.h"
#include "tests/game/player/CombatFixture.h"

namespace {

using namespace combattest;
using engine::AnalyticsSdk;
using engine::Time;

class SwingTest : public CombatTest {};

// The rows fix three rules of one swing: it hurts a single enemy even when two are in reach, an
// enemy still being knocked back takes nothing, and a tree is hit only with the axe in the right
// hand.
TEST_F(SwingTest, OneSwingThroughTheAnimatorAndTheHitBox) {
    struct Case {
        const char* name;
        int enemies;          // in reach when the box opens
        bool knockedBack;     // the enemies are still being knocked back
        bool tree;
        GlobalItemID rightHand;
        int enemyHits;
        int treeHits;
    };
    const Case cases[] = {
        {"one enemy", 1, false, false, GlobalItemID::Spear, 1, 0},
        {"two enemies, the second spared", 2, false, false, GlobalItemID::Spear, 1, 0},
        {"a knocked-back enemy", 1, true, false, GlobalItemID::Spear, 0, 0},
        {"an axe on a tree", 0, false, true, GlobalItemID::Axe_1, 0, 1},
        {"no axe on a tree", 0, false, true, GlobalItemID::Spear, 0, 0},
        {"nothing in reach", 0, false, false, GlobalItemID::Axe_1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RecEnemy*> enemies;
        for (int i = 0; i < c.enemies; ++i) {
            // The second enemy lies 0.2 along x from the first, so the same box covers both.
            RecEnemy* e = MakeEnemy("Enemy" + std::to_string(i), InReach() + Vector3(0.2f * i, 0, 0));
            e->IsHitAttack = c.knockedBack;
            enemies.push_back(e);
        }
        RecTree* tree = c.tree ? MakeTree(InReach()) : nullptr;
        controller->currItemRH = c.rightHand;
        // The player's damage comes from the stats, so this 12 is the figure a recorded hit must
        // carry.
        stats->_damage = 12;

        RunFor(0.3);  // overlapping a closed box does nothing
        for (RecEnemy* e : enemies) EXPECT_TRUE(e->melee.empty());
        action->SetAttack();
        RunFor(0.8);

        // Hits are summed over the enemies because the row does not say which of two is struck:
        // with two in reach the sum must be 1, whoever took it.
        int hits = 0;
        for (RecEnemy* e : enemies) {
            for (const auto& h : e->melee) {
                EXPECT_FLOAT_EQ(h.damage, 12);
                EXPECT_EQ(h.attacker, player->transform());
                EXPECT_TRUE(h.isPlayer);
            }
            hits += static_cast<int>(e->melee.size());
        }
        EXPECT_EQ(hits, c.enemyHits);
        if (tree) {
            // An assertion rather than an expectation, so that hits[0] below is never read from an
            // empty list.
            ASSERT_EQ(static_cast<int>(tree->hits.size()), c.treeHits);
            if (c.treeHits) {
                EXPECT_EQ(tree->hits[0], std::make_pair(GlobalItemID::Axe_1, true));
            }
        }
        EXPECT_FALSE(hitBox->IsOpen());
        EXPECT_FALSE(action->_IsAttack) << "the swing's end clears the flag";

        // The targets are destroyed at once because the next row places new ones at the same spot,
        // and a leftover would add its own hits to that row's count.
        for (RecEnemy* e : enemies) engine::Object::DestroyImmediate(e->gameObject());
        if (tree) engine::Object::DestroyImmediate(tree->gameObject());
        Step();
    }
}

// With playerAI set, the box works for the bot: damage comes from the row of the bot's current axe
// instead of the player's stats, the attacker is the bot's transform, and the player flag on each
// hit is false.
TEST_F(SwingTest, ABotsBoxUsesItsAxeWithoutThePlayersEffects) {
    GameObject* botObject = GameObject::Create("Bot");
    auto* bot = botObject->AddComponent<PlayerAI>();
    bot->_currentAxe = WeaponID::Axe_1;
    hitBox->playerAI = bot;
    RecEnemy* enemy = MakeEnemy("Wolf", InReach());

    // Opens the box directly, with no swing behind it. Three frames are enough for the overlap to
    // be reported and for the box to close again.
    hitBox->TakeDamage();
    Step(3);
    ASSERT_EQ(enemy->melee.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->melee[0].damage, 10) << "the axe row's damage";
    EXPECT_EQ(enemy->melee[0].attacker, botObject->transform());
    EXPECT_FALSE(enemy->melee[0].isPlayer);
    EXPECT_FALSE(hitBox->IsOpen());

    // The wolf has to go first, so that the second opening meets nothing but the tree.
    engine::Object::DestroyImmediate(enemy->gameObject());
    RecTree* tree = MakeTree(InReach());
    hitBox->TakeDamage();
    Step(3);
    ASSERT_EQ(tree->hits.size(), 1u);
    EXPECT_EQ(tree->hits[0], std::make_pair(GlobalItemID::Axe_1, false));
}

// Death has to undo a swing that is already past its hit frame, because the clip's own end can no
// longer be relied on to close the box and clear the flag.
TEST_F(SwingTest, DeathMidSwingClosesTheBoxAndEndsTheSwing) {
    LifeEvents events;
    action->SetAttack();
    // A quarter of a second falls between the frame that opens the box and the end of the swing;
    // by 0.8 seconds, as the first test shows, the box is closed again.
    RunFor(0.25);
    ASSERT_TRUE(hitBox->IsOpen()) << "past the swing's hit frame";
    // Set by hand so that death must clear the other action flags too, not just the one of the
    // running swing.
    action->_IsEating = true;
    action->_IsPutItem = true;

    // Without the key, finding it after the death proves that Die itself wrote the inventory.
    engine::PlayerPrefs::DeleteKey("P_I");
    controller->Die();
    EXPECT_FALSE(hitBox->IsOpen());
    EXPECT_FALSE(action->_IsAttack);
    EXPECT_FALSE(action->_IsEating);
    EXPECT_FALSE(action->_IsPutItem);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("P_I")) << "the inventory is saved at death";
    EXPECT_EQ(events.died, 1);

    // This enemy arrives after the death, so a box that stayed open or opened again within the
    // next half second would record a hit on it.
    RecEnemy* late = MakeEnemy("Late", InReach());
    RunFor(0.5);
    EXPECT_TRUE(late->melee.empty());
}

// The two stuns overlap. The first would end 3 seconds after its start, but the second begins at 2
// and so lasts until 5. The check at 4 seconds would fail if the first wait still cleared the
// flag, and the one at 5.2 shows that the second does end.
TEST_F(SwingTest, AStunEndsTheSwingAndANewStunRestartsTheWait) {
    action->SetAttack();
    RunFor(0.25);
    ASSERT_TRUE(hitBox->IsOpen());
    action->SetStun(3);
    EXPECT_FALSE(hitBox->IsOpen());
    EXPECT_FALSE(action->_IsAttack);
    EXPECT_TRUE(action->_IsStunned);
    RunFor(2);
    action->SetStun(3);
    RunFor(2);
    EXPECT_TRUE(action->_IsStunned) << "the second stun counts from its own start";
    RunFor(1.2);
    EXPECT_FALSE(action->_IsStunned);
}

// The reset clears the death flag about a second after the hit ends, still set at 0.9 and gone at
// 1.1, and only if HP is above zero. The flag is set directly here, so no death routine takes
// part.
TEST_F(SwingTest, TheHitResetRevivesOnlyWhileTheStatsAreAlive) {
    action->_IsDie = true;
    stats->SetHP(0);
    animation->OnEndHit();
    RunFor(1.2);
    EXPECT_TRUE(action->_IsDie) << "no coming back at 0 HP";

    stats->SetHP(50);
    animation->OnEndHit();
    RunFor(0.9);
    EXPECT_TRUE(action->_IsDie);
    RunFor(0.2);
    EXPECT_FALSE(action->_IsDie);
}

class DamageTest : public CombatTest {
protected:
    DamageTest() {
        GameObject* t = GameObject::Create("TrackingManager");
        // The object stays inactive until its tracker list is filled, so the tracker is activated
        // with the list already in place.
        t->SetActive(false);
        t->AddComponent<Ostrel::Tracking::TrackingManager>()->trackerTypes = {Ostrel::Tracking::TrackerType::Analytics};
        t->SetActive(true);
        ui->warningPanel = GameObject::Create("Banner")->AddComponent<WarningPanel>();
        Step(3);
    }
    // Returns the death events from index `from` onward, each as "name:killer". The event log
    // grows through a test, so a caller that wants only its own events passes the log's size from
    // before the action. An event with no killed_by parameter ends in a bare colon.
    std::vector<std::string> DeathEvents(std::size_t from = 0) const {
        std::vector<std::string> out;
        const auto& all = AnalyticsSdk::events();
        for (std::size_t i = from; i < all.size(); ++i) {
            const auto& e = all[i];
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test: player_die_enemy and player_die_thewolf both pass.
            if (e.name.rfind("player_die", 0) != 0) continue;
            std::string killer;
            // std::get throws if killed_by holds anything but a string, so a change of type shows
            // up as a failing test.
            for (const auto& p : e.parameters)
                if (p.name == "killed_by") killer = std::get<std::string>(p.value);
            out.push_back(e.name + ":" + killer);
        }
        return out;
    }
    bool Flashed() const { return ui->warningPanel->warningIsRunning; }
    testsupport::StandIns standIns;
};

// A heal shields from a bite but not from lightning, a blow that kills does not flash the banner,
// and only deaths by an enemy leave an analytics event. In the last row, 30 percent of the current
// 20 HP would leave 14, so the expected 0 shows that the percentage is not taken from current HP.
TEST_F(DamageTest, HealWolfBearAndLightning) {
    struct Case {
        const char* name;
        bool healing;
        float hp;
        float damage;     // by an enemy; negative: lightning of -damage percent
        EnemyID source;
        float hpAfter;
        bool dead;
        bool flash;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a bite during a heal", true, 40, 50, EnemyID::Wolf, 40, false, false, {}},
        {"a bite that hurts", false, 100, 30, EnemyID::Wolf, 70, false, true, {}},
        {"the night wolf's killing blow", false, 30, 50, EnemyID::TheWolf, 0, true, false, {"player_die_thewolf:TheWolf"}},
        {"a bear's killing blow", false, 30, 50, EnemyID::Bear, 0, true, false, {"player_die_enemy:Bear"}},
        {"lightning takes the last HP, even during a heal", true, 20, -30, EnemyID::Wolf, 0, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeEvents events;
        const std::size_t before = AnalyticsSdk::events().size();
        // The running flag and the priority are overwritten as well, so nothing left by an earlier
        // row's flash counts in this one.
        ui->warningPanel->StopWarning(false);
        ui->warningPanel->warningIsRunning = false;
        ui->warningPanel->currentWarningPriority = -1;
        stats->SetHP(c.hp);
        stats->IsHealing = c.healing;

        // The sign picks the path: 50 is a bite of 50, while -30 becomes lightning of 30 percent.
        if (c.damage >= 0) controller->TakeDamage(c.damage, c.source);
        else controller->TakeDamageByPercent(-c.damage);
        Step(2);

        EXPECT_FLOAT_EQ(stats->HP(), c.hpAfter);
        EXPECT_EQ(action->_IsDie, c.dead);
        EXPECT_EQ(events.died, c.dead ? 1 : 0);
        EXPECT_EQ(Flashed(), c.flash);
        EXPECT_EQ(DeathEvents(before), c.events);

        // Replay takes back the death for the next row, and the time scale is forced to 1 so that
        // no row starts frozen.
        controller->Replay();
        stats->IsHealing = false;
        Time::SetTimeScale(1);
        Step();
    }
}

// Three reports of one death, the blow, the starvation and a further bite, must give one died
// event, one panel wait and one analytics event.
TEST_F(DamageTest, OneDeathOnePanelEvenWhenStarvationReportsItAgain) {
    LifeEvents events;
    auto* panelObject = GameObject::Create("DiePanel");
    // The panel is attached to the interface before its object becomes active.
    panelObject->SetActive(false);
    ui->diePanel = panelObject->AddComponent<DiePanel>();
    panelObject->SetActive(true);

    stats->SetHP(10);
    controller->TakeDamage(50, EnemyID::Wolf);
    RunFor(0.5);
    controller->Die();  // starvation inside the second before the panel
    controller->TakeDamage(50, EnemyID::Wolf);
    EXPECT_EQ(events.died, 1);
    EXPECT_TRUE(Flashed()) << "later blows only flash the banner";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // This is 1.1 seconds after the killing blow. Had the report at 0.5 restarted the wait, it
    // would run until 1.5 and the time scale would still be 1 here.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the panel's second is up";

    // Frozen until a button: the panel's replay sets the time scale back.
    controller->Replay();
    Time::SetTimeScale(1);
    // Two seconds outlast a full panel wait, so a second routine left over from the repeated
    // reports would freeze time within this run.
    RunFor(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "no second panel routine wakes up after the replay";
    EXPECT_EQ(events.died, 1);
    EXPECT_EQ(events.revived, 1);
    EXPECT_EQ(DeathEvents().size(), 1u);
}

// The player comes back at 0.5 seconds, inside the panel's wait. The following 1.5 seconds pass
// the point where the freeze was due, so a wait that had not been cancelled would show as a time
// scale of 0.
TEST_F(DamageTest, AReplayOrReviveBeforeThePanelShowsLeavesNoFreezeBehind) {
    for (bool replay : {true, false}) {
        SCOPED_TRACE(replay ? "replay" : "revive");
        stats->SetHP(5);
        controller->TakeDamage(10, EnemyID::Wolf);
        ASSERT_TRUE(action->_IsDie);
        RunFor(0.5);
        if (replay) controller->Replay();
        else controller->Revive();
        RunFor(1.5);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        Time::SetTimeScale(1);
    }
}

// Both ways back clear the death, refill HP and show the look pad again. They differ in the revive
// event, which the replay raises and the revive does not.
TEST_F(DamageTest, ReplayRestartsTheRunReviveContinuesIt) {
    auto* campfire = GameObject::Create("Campfire")->AddComponent<CampfireScript>();
    auto* map = GameObject::Create("Map")->AddComponent<MapManager>();
    map->campfire = campfire;
    hub->_mapManager = map;
    auto* clock = GameObject::Create("Clock")->AddComponent<Hollowmere::TimeController>();
    hub->_timeController = clock;
    auto* stick = GameObject::Create("LookPad")->AddComponent<Tarnwick::TouchField>();
    ui->TouchField_ = stick;
    Step();

    for (bool replay : {true, false}) {
        SCOPED_TRACE(replay ? "replay" : "revive");
        LifeEvents events;
        stats->SetHP(5);
        stats->_hungerPoint = 50;
        controller->TakeDamage(10, EnemyID::Wolf);
        ASSERT_TRUE(action->_IsDie);
        clock->playerDie = true;  // what the clock's own listener records
        campfire->campfireExperience = 500;
        campfire->pauseFuelDrop = true;  // the fire's own listener paused its burn
        stick->gameObject()->SetActive(false);  // the die panel hides the look pad
        // Runs past the one-second wait after the death, then sets the scale to 1 so that what
        // follows does not depend on a freeze.
        RunFor(1.1);
        Time::SetTimeScale(1);

        if (replay) controller->Replay();
        else controller->Revive();

        EXPECT_FALSE(action->_IsDie);
        EXPECT_FLOAT_EQ(stats->HP(), stats->MaxHP());
        EXPECT_TRUE(stick->gameObject()->activeSelf()) << "the interface comes back";
        EXPECT_EQ(events.revived, replay ? 1 : 0) << "only the replay raises the revive record";
        // Checked for the revive alone: it raises no revive event for the clock and the fire to
        // hear, so it has to reset them itself.
        if (!replay) {
            EXPECT_FALSE(clock->playerDie);
            EXPECT_FALSE(campfire->pauseFuelDrop) << "the revive resumes the fire it paused at death";
            EXPECT_TRUE(campfire->campfireFuelConsumeRoutine);
        }
    }
}

// At 4 degrees the body keeps its yaw of 0, at 6 it takes the camera's yaw in full. The camera is
// also pitched by 20 degrees, and none of that may reach the body.
TEST_F(DamageTest, TheShotTurnsTheBodyOnlyBeyondFiveDegrees) {
    for (float angle : {4.0f, 6.0f}) {
        SCOPED_TRACE(angle);
        player->transform()->SetRotation(engine::Quaternion::identity());
        camera->transform()->SetRotation(engine::Quaternion::Euler(20, angle, 0));
        controller->Shoot();
        const float yaw = player->transform()->eulerAngles().y;
        EXPECT_NEAR(yaw, angle < 5 ? 0.0f : angle, 1e-2f);
        EXPECT_NEAR(player->transform()->eulerAngles().x, 0, 1e-3f) << "world up stays up";
    }
}

}  // namespace
