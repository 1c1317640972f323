/*
 * Runs the player's stats component through the fixture's frames and checks hunger, regeneration,
 * healing, bonuses and the saved stat record. Tests of the component call SetInfor to set up the
 * stats before they check them. Hunger is then driven through Tick, which calls UpdateState by
 * hand, while regeneration and instant healing move on with RunFor. Results are read from the
 * stats themselves, the warning panel, the info display, the player's death counter and the
 * analytics events. The upgrade test and the bad record test work with the text stored under "st".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/player/Elements/StatProfile.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::PlayerPrefs;

// Adds to the player fixture a way to drive the hunger clock and two views of what starvation
// shows on screen.
class PlayerElementsTest : public playertest::PlayerTest {
protected:
    // One hunger tick of the clock at dt 0.25 takes four frames.
    void Tick(int frames, float dt = 0.25f) {
        // The frame is stepped before UpdateState runs, one pair per frame, so the stats see every
        // frame's own dt instead of one large jump.
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            stats->UpdateState();
        }
    }
    bool Warned() const { return ui->hungryWarningPanel->isHungry; }
    bool VideoButton() const { return info->hungerButtonShown; }
};

// Nothing is stored under "st" here, so the 7 set beforehand is still the attack base after
// SetInfor. HP and hunger start at their maximum.
TEST_F(PlayerElementsTest, NewGameStartsFullWithTheSavedBase) {
    stats->_damageBonus = 7;
    stats->SetInfor();
    EXPECT_FLOAT_EQ(stats->HP(), 100);
    EXPECT_FLOAT_EQ(stats->MaxHP(), 100);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 100);
    EXPECT_FLOAT_EQ(stats->ATK(), 7);
    EXPECT_FLOAT_EQ(stats->Speed, 8);
    EXPECT_EQ(stats->CurrentHPText(), "100/100");
    EXPECT_EQ(stats->CurrentHungerText(), "100/100");
    // Setting up a new game only reads; a record first appears when something is saved.
    EXPECT_FALSE(PlayerPrefs::HasKey("st"));
}

TEST_F(PlayerElementsTest, HungerWarnsAtTwentyAndAMealAboveTenStopsIt) {
    stats->SetInfor();
    // One tick takes 1 point, so 21 lands exactly on 20 and shows that the limit itself already
    // warns.
    stats->_hungerPoint = 21;
    Tick(4);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 20);
    EXPECT_TRUE(Warned());
    EXPECT_TRUE(VideoButton());
    EXPECT_TRUE(stats->hungryWarningActivated);
    // Counted after the warning began, so the check below shows that a tick still refreshes the
    // bars exactly once while the warning is on.
    const int bars = info->updateStateBarCalls;
    Tick(4);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 19);
    EXPECT_TRUE(Warned());
    EXPECT_EQ(info->updateStateBarCalls, bars + 1);
    // A meal's effect on the warning (the meal itself stops it when it ends above 10).
    stats->_hungerPoint = 15;
    // Stopping the effect only hides the panel for now. The next tick goes from 15 to 14, still at
    // or below 20, and the warning returns.
    stats->StopHungryEffect();
    EXPECT_FALSE(Warned());
    Tick(4);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 14);
    EXPECT_TRUE(Warned());
    // Back above 20: warning and button go.
    stats->_hungerPoint = 30;
    // The tick leaves 29, so it is the tick itself that takes the warning and the button away.
    Tick(4);
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(VideoButton());
}

TEST_F(PlayerElementsTest, TheClockDropsItsRemainderWaitsWhileEatingAndSlowsUnderTheBooster) {
    stats->SetInfor();
    Tick(3, 0.4f);  // 1.2 s: one tick, the 0.2 s remainder is dropped
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 99);
    EXPECT_FLOAT_EQ(stats->_timer, 0);
    stats->eating = true;
    // Twenty frames of 0.25 are 5 seconds, enough for five ticks if eating did not hold the clock.
    Tick(20);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 99);
    stats->eating = false;
    // The timer is set to 0 so that the booster's interval is measured from a known start,
    // whatever eating left behind.
    stats->_timer = 0;
    stats->HungerBooster(true);
    // Seven frames make 1.75 s without a loss and the eighth reaches 2 s, so the booster doubles
    // the interval from one second to two.
    Tick(7);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 99);
    Tick(1);
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 98);
    // One call adds 50, which takes 98 past the maximum of 100.
    stats->AddHunger();
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 148);  // not capped
}

TEST_F(PlayerElementsTest, StarvationKillsOnceAndReportsTheDay) {
    // The day is set to 3 in both the time controller and the profile, so the event's "3" fits
    // either source.
    hub->_timeController->day = 3;
    gm->PlayerProfile()->playerDay = 3;
    stats->SetInfor();
    stats->_hungerPoint = 1;
    Tick(4);
    EXPECT_LE(stats->_hungerPoint, 0);
    EXPECT_TRUE(stats->IsDead());
    EXPECT_EQ(player->dieCalls, 1);
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(VideoButton());
    // Ten more seconds with hunger used up must not kill a second time or send another event.
    Tick(40);
    EXPECT_EQ(player->dieCalls, 1);
    auto events = Events("player_die_hungry");
    ASSERT_EQ(events.size(), 1u);
    // The order of the parameters counts too, and the day is sent as text.
    const std::vector<engine::AnalyticsParameter> expected = {{"killed_by", "Hunger"}, {"day_of_death", "3"}};
    EXPECT_EQ(events[0].parameters, expected);
}

TEST_F(PlayerElementsTest, StarvationOfASurvivorKilledByABlowReportsNoSecondDeath) {
    stats->SetInfor();
    // The blow brings HP to 0 before hunger runs out, so the death belongs to the enemy event.
    player->TakeDamage(1000, EnemyID::Wolf);
    ASSERT_FLOAT_EQ(stats->HP(), 0);
    stats->_hungerPoint = 1;
    // Two ticks, the first of which uses up the last point of hunger while the player is already
    // dead.
    Tick(8);
    EXPECT_LE(stats->_hungerPoint, 0);
    EXPECT_TRUE(Events("player_die_hungry").empty());
    EXPECT_EQ(Events("player_die_enemy").size(), 1u);
}

TEST_F(PlayerElementsTest, RegenerationGivesFivePercentOfCurrentHpEachSecondAndSurvivesDeactivation) {
    stats->SetInfor();
    stats->SetHP(40);
    stats->StartHpRegen();
    stats->StartHpRegen();  // a second start while one runs does nothing
    // Slightly over a second, so that the one-second step has surely been taken. 5 percent of 40
    // is 2, giving 42; the next step adds 5 percent of 42, or 2.1, giving 44.1. A second routine
    // would have added more.
    RunFor(1.01);
    EXPECT_NEAR(stats->HP(), 42, 1e-4);
    RunFor(1.0);
    EXPECT_NEAR(stats->HP(), 44.1, 1e-4);
    // The routine dies with its object; the next start must start a new one.
    playerObject->SetActive(false);
    Step();
    playerObject->SetActive(true);
    // Switching the object on again does not resume the routine, so two seconds bring no gain.
    RunFor(2.0);
    EXPECT_NEAR(stats->HP(), 44.1, 1e-4);
    stats->StartHpRegen();
    // If the stats still believed the lost routine was running, this start would be ignored and HP
    // would stay at 44.1.
    RunFor(1.01);
    EXPECT_NEAR(stats->HP(), 44.1 * 1.05, 1e-3);
    stats->StopHpRegen();
    RunFor(2.0);
    EXPECT_NEAR(stats->HP(), 44.1 * 1.05, 1e-3);
    // At 0 HP without bonuses nothing is gained.
    stats->SetHP(0);
    stats->StartHpRegen();
    RunFor(2.01);
    EXPECT_FLOAT_EQ(stats->HP(), 0);
}

TEST_F(PlayerElementsTest, BonusRules) {
    stats->SetInfor();
    // Shield 20 at 50 of 120: dropping it gives 30 of 100, taking it again 50 of 120.
    stats->EquipShield(20);
    stats->SetHP(50);
    // Dropping the shield takes its 20 from HP as well as from the maximum, even though 50 would
    // fit under 100.
    stats->EquipShield(0);
    EXPECT_FLOAT_EQ(stats->HP(), 30);
    EXPECT_FLOAT_EQ(stats->MaxHP(), 100);
    stats->EquipShield(20);
    EXPECT_FLOAT_EQ(stats->HP(), 50);
    EXPECT_FLOAT_EQ(stats->MaxHP(), 120);
    stats->EquipShield(0);
    // Pet 30 at 90 of 100 gives 120 of 130; unequipped, 90 of 100; at 95 of 130, 95 of 100.
    stats->SetHP(90);
    stats->AddHpBonus_Pet(30);
    EXPECT_FLOAT_EQ(stats->HP(), 120);
    EXPECT_FLOAT_EQ(stats->MaxHP(), 130);
    stats->SubtractHpBonus_Pet(30);
    EXPECT_FLOAT_EQ(stats->HP(), 90);
    stats->AddHpBonus_Pet(30);
    stats->SetHP(95);
    // The pet differs from the shield: 120 was above the remaining maximum of 100 and lost the
    // full 30, while 95 already fits under it and is kept.
    stats->SubtractHpBonus_Pet(30);
    EXPECT_FLOAT_EQ(stats->HP(), 95);
    EXPECT_FLOAT_EQ(stats->MaxHP(), 100);
    // Upgrade 10 at 60 of 100 gives 70 of 110.
    stats->SetHP(60);
    stats->UpgradeHp(10);
    EXPECT_FLOAT_EQ(stats->HP(), 70);
    EXPECT_FLOAT_EQ(stats->MaxHP(), 110);
    EXPECT_EQ(stats->CurrentHPText(), "70/110");
    // Attack: pet bonus never below 0; vehicle and outfit replace.
    stats->AddAttackBonus_Pet(5);
    // 5 - 8 would give -3, and the bonus stops at 0 instead.
    stats->SubtractAttackBonus_Pet(8);
    EXPECT_FLOAT_EQ(stats->_attackBonus_Pet, 0);
    stats->ApplyAttackBonus_Vehicle(3);
    stats->ApplyAttackBonus_Vehicle(4);
    // The second vehicle value replaces the first, so the attack is 4 and not 7; the base and the
    // pet bonus are both 0 here.
    EXPECT_FLOAT_EQ(stats->ATK(), 4);
}

TEST_F(PlayerElementsTest, RemovingABonusNeverKillsAndTheClampSurvivesANegativeMax) {
    stats->SetInfor();
    stats->ApplyHpBonus_Vehicle(200);
    stats->SetHP(150);
    // The loss is floored at 1 and not at 0, so taking a bonus away cannot count as a death.
    stats->ApplyHpBonus_Vehicle(0);  // 150 - 200 would be -50
    EXPECT_FLOAT_EQ(stats->HP(), 1);
    EXPECT_FALSE(stats->IsDead());
    stats->ApplyHpBonus_Outfit(-300);  // MaxHP below 0
    EXPECT_LT(stats->MaxHP(), 0);
    // The maximum is now 100 - 300 = -200. std::clamp has undefined behaviour when its upper bound
    // is below its lower one, so this case has to end at 0 in a defined way.
    stats->SetHP(50);
    EXPECT_FLOAT_EQ(stats->HP(), 0);
}

TEST_F(PlayerElementsTest, InstantHealTweensOutQuadAndIgnoresAFullPlayer) {
    stats->SetInfor();
    stats->SetHP(85);
    stats->HealInstant(30, 0.5f);
    EXPECT_TRUE(stats->IsHealing);
    RunFor(0.25);
    // Out-quad has covered 75 percent at half time. Only 15 points are missing, so HP is near 85 +
    // 11.25 = 96.25. Aiming for the full 30 would already have passed 100.
    EXPECT_GT(stats->HP(), 85 + 15 * 0.5f);  // out-quad: past the half way at half time
    EXPECT_LT(stats->HP(), 100);
    RunFor(0.3);
    EXPECT_FALSE(stats->IsHealing);
    EXPECT_FLOAT_EQ(stats->HP(), 100);
    stats->HealInstant(30, 0.5f);
    EXPECT_FALSE(stats->IsHealing);
    // A hit that gets through while it runs (the storm's) is not healed away.
    stats->SetHP(50);
    stats->HealInstant(30, 0.5f);
    RunFor(0.25);
    // Takes 10 percent of the maximum, 10 points. The heal goes on adding its own 30, so 50 + 30 -
    // 10 = 70; a tween writing fixed values would end at 80 and undo the hit.
    player->TakeDamageByPercent(10);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(stats->HP(), 70);
    // A death ends it: no HP for the dead, and hits count again after the revive.
    stats->HealInstant(20, 0.5f);
    RunFor(0.1);
    player->TakeDamageByPercent(100);
    EXPECT_EQ(player->dieCalls, 1);
    // The flag must drop with the death itself, before another frame runs.
    EXPECT_FALSE(stats->IsHealing);
    // Runs past the 0.4 s the tween had left, to show that it no longer adds anything.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(stats->HP(), 0);
}

TEST_F(PlayerElementsTest, UpgradesSaveCompactWithoutAFlush) {
    // The cast holds only while the fixture's in-memory store is installed; it gives access to the
    // flush counter.
    auto& store = static_cast<engine::MemoryPreferencesStore&>(PlayerPrefs::Store());
    stats->SetInfor();
    const int flushes = store.flushCount();
    stats->UpgradeAtk(2.5f);
    stats->UpgradeSpeed(1);
    stats->UpgradeHungerPoint(10);
    // Each upgrade writes the whole record, in this member order. Speed is the default 8 plus 1
    // and hunger 100 plus 10, and whole numbers keep their ".0".
    EXPECT_EQ(PlayerPrefs::GetString("st"), R"({"atk":2.5,"hp":100.0,"speed":9.0,"hunger":110.0})");
    EXPECT_FLOAT_EQ(stats->_hungerPoint, 110);
    EXPECT_EQ(store.flushCount(), flushes);
    // A wrong value is put in on purpose, so that 100 can only come from the stored record.
    stats->_maxHp = 1;
    stats->SetInfor();  // reads the record back
    EXPECT_FLOAT_EQ(stats->_maxHp, 100);
    EXPECT_FLOAT_EQ(stats->maxHunger, 110);
}

TEST_F(PlayerElementsTest, BadStoredStatsTakeTheirDefaults) {
    struct Case {
        const char* text;
        Tarnwick::StatProfile expected;
    };
    // Expected values stand in the order atk, hp, speed, hunger. Members fall back one by one: a
    // text atk becomes 0 while its neighbours are kept. An hp of -5 and a hunger of 0 are refused,
    // 1e39 is beyond the range of a float, and members that are absent take their defaults. Text
    // that is no JSON object gives all four defaults.
    const Case cases[] = {
        {"not json", {0, 100, 8, 100}},
        {R"({"atk":"x","hp":120,"speed":7,"hunger":90})", {0, 120, 7, 90}},
        {R"({"atk":3,"hp":-5,"speed":7,"hunger":0})", {3, 100, 7, 100}},
        {R"({"atk":1e39,"hp":50})", {0, 50, 8, 100}},
        {"[1,2]", {0, 100, 8, 100}},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("st", c.text);
        // Cleared for each case, so a warning from an earlier one cannot satisfy the check at the
        // end of the loop.
        logs.Clear();
        const Tarnwick::StatProfile p = Tarnwick::StatProfile::Load();
        EXPECT_FLOAT_EQ(p.atk, c.expected.atk) << c.text;
        EXPECT_FLOAT_EQ(p.hp, c.expected.hp) << c.text;
        EXPECT_FLOAT_EQ(p.speed, c.expected.speed) << c.text;
        EXPECT_FLOAT_EQ(p.hunger, c.expected.hunger) << c.text;
        EXPECT_GE(logs.Count(engine::LogType::Warning), 1) << c.text;
    }
}

}  // namespace
