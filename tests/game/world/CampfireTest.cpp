/*
 * Exercises the campfire from a saved level and fuel through feeding, level-ups, burning, death
 * and revive, together with the zone, lights, walls, bar and torches that follow it. Most tests
 * seed the profile through Start, act by raising events or moving the player, and let simulated
 * time pass before they read what fades or depends on physics. Table rows count from 0: level L
 * takes its light and burn values from row L - 1, while row L holds the fuel total that ends the
 * level.
 */
#include "game/world/Campfire/CampfireScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Event/AddCupEvent.h"
#include "game/core/Event/PlayerDie.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/core/Event/UpdateTorch.h"
#include "game/core/Event/WeatherChange.h"
#include "game/world/Constructions/Torch.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using Ostrel::Core::EventManager;

class CampfireTest : public worldtest::WorldTest {
protected:
    // Listening from the constructor means that events raised while Start builds the run are
    // recorded too.
    CampfireTest() {
        EventManager::Instance().AddListener<AddCupEvent>(this, &CampfireTest::OnCup);
        EventManager::Instance().AddListener<UpdateTorch>(this, &CampfireTest::OnTorch);
    }
    // The event manager is a singleton that outlives the fixture, so each listener is removed with
    // the same pair of object and method; one left behind would be called on a destroyed test.
    ~CampfireTest() override {
        EventManager::Instance().RemoveListener<AddCupEvent>(this, &CampfireTest::OnCup);
        EventManager::Instance().RemoveListener<UpdateTorch>(this, &CampfireTest::OnTorch);
    }
    // Goes into the same list as the other recorded events, which lets a test compare the order of
    // cups and level announcement.
    void OnCup(AddCupEvent&) { events.push_back({"AddCupEvent", "", ""}); }
    void OnTorch(UpdateTorch& e) { torches.push_back(e.torchStatus); }

    // A run started from a saved level, fuel and saving flag.
    CampfireScript* Start(int level = 0, int exp = 0, bool allowSaving = false) {
        MakeManager();
        // The saved values must be in the profile before Init, because the fire takes its starting
        // level and fuel from them.
        Save(level, exp, allowSaving);
        camp = MakeCamp();
        Step();
        camp.fire->Init();
        return camp.fire;
    }
    // Takes effect within the call: tests read fuel and level right after it without a step. A Log
    // adds 10, Coal 40 and an OilBarrel 150.
    void Feed(FuelID id) {
        AddBurnableToCampfire e(id);
        EventManager::Instance().Raise(e);
    }
    void Raise(Ostrel::Core::GameEvent& e) { EventManager::Instance().Raise(e); }
    const RawCampFire& Row(int i) const { return gm->data.rawCampFireData.rawCampFires[static_cast<std::size_t>(i)]; }
    // Takes a level from 1 up and reads group level - 1. One hidden wall is enough for false, so a
    // false result doesn't prove that the whole group is gone.
    bool WallsShown(int level) const {
        for (auto* wall : camp.wallObjects[static_cast<std::size_t>(level - 1)])
            if (!wall->activeSelf()) return false;
        return true;
    }

    // The player walks into or out of the zone; physics reports the contact.
    void EnterZone() {
        camp.player->transform()->SetPosition(engine::Vector3(1, 0, 0));
        // Moving the transform alone reports nothing; the steps give physics the frames to notice
        // the new overlap and call the trigger handlers.
        Step(3);
    }
    void LeaveZone() {
        camp.player->transform()->SetPosition(engine::Vector3(50, 0, 0));
        Step(3);
    }
    // The handle can outlast its routine, so a set handle isn't enough: the scheduler must also
    // report it as running.
    bool RegenRunning() {
        const auto& c = camp.player->playerElements->hpRegenCoroutine;
        return c && app.routines().IsRunning(c);
    }

    Camp camp;
    std::vector<bool> torches;
};

TEST_F(CampfireTest, AFreshFireIsOutAndLevelZeroNeverBurns) {
    CampfireScript* fire = Start();
    EXPECT_EQ(fire->campfireLevel, 0);
    EXPECT_EQ(fire->GetFireExp(), 0);
    EXPECT_TRUE(fire->CampfireTurnOff());
    EXPECT_EQ(fire->nextLevelExpRequirement, Row(0).FuelRequired);
    // Being out and being hidden are separate: the level's model stays active while its flames are
    // off and the obstacle is disabled.
    EXPECT_FALSE(camp.models[0]->fireStatus);
    EXPECT_TRUE(camp.models[0]->gameObject()->activeSelf());
    EXPECT_FALSE(camp.obstacle->enabled());
    Feed(FuelID::Log);
    EXPECT_EQ(fire->GetFireExp(), 10);
    EXPECT_EQ(torches.back(), true);
    RunFor(0.2);
    EXPECT_TRUE(camp.models[0]->fireStatus) << "the feed flash relights the fire";
    EXPECT_TRUE(camp.obstacle->enabled());
    RunFor(20);
    EXPECT_EQ(fire->GetFireExp(), 10) << "level 0 does not burn";
    // The profile follows the fuel as it changes, without a separate save call.
    EXPECT_EQ(gm->PlayerProfile()->campfireExp, 10);
}

TEST_F(CampfireTest, RequirementsAreRunningTotalsAndAFeedRaisesOneLevel) {
    CampfireScript* fire = Start();
    Feed(FuelID::OilBarrel);  // 150: past rows 0 (50), not 1 (300)
    EXPECT_EQ(fire->campfireLevel, 1);
    EXPECT_EQ(fire->GetFireExp(), 150) << "a level-up spends no fuel";
    EXPECT_EQ(fire->nextLevelExpRequirement, Row(1).FuelRequired);
    // The total climbs by 150 per feed from 150 to 1200, crossing 300 and 900 on different feeds,
    // so the level goes from 1 through 2 to 3 and stops short of 2200.
    for (int i = 0; i < 7; ++i) Feed(FuelID::OilBarrel);  // 1200: past rows 1 (300) and 2 (900)
    EXPECT_EQ(fire->campfireLevel, 3) << "each feed raises at most one level";
    Feed(FuelID::Log);
    EXPECT_EQ(fire->campfireLevel, 3) << "1210 is below row 3's 2200";
    EXPECT_EQ(gm->PlayerProfile()->campfireLevel, 3);
    EXPECT_TRUE(gm->PlayerProfile()->allowCampfireLevelSaving);
}

TEST_F(CampfireTest, LevelSixIsTheCapAndKeepsRowFivesRequirement) {
    // 7990 plus the Log's 10 makes 8000, enough to meet row 5's total and leave level 5.
    CampfireScript* fire = Start(5, 7990, true);
    Feed(FuelID::Log);
    EXPECT_EQ(fire->campfireLevel, 6);
    EXPECT_EQ(fire->nextLevelExpRequirement, Row(5).FuelRequired) << "no seventh row: row 5's value stays";
    Feed(FuelID::OilBarrel);
    EXPECT_EQ(fire->campfireLevel, 6);
}

TEST_F(CampfireTest, ASavedLevelAboveSixIsClamped) {
    CampfireScript* fire = Start(9, 100, true);
    EXPECT_EQ(fire->campfireLevel, 6);
    EXPECT_EQ(fire->nextLevelExpRequirement, Row(5).FuelRequired);
    // The shown model is picked by level - 1, so the clamp has to come before the lookup: 6 gives
    // index 5, while a raw 9 would give 8.
    EXPECT_TRUE(camp.models[5]->gameObject()->activeSelf());
}

TEST_F(CampfireTest, AFeedOnAFuelNearTheIntMaximumStaysThere) {
    // Five below the maximum plus a Log's 10 would pass it by five. Signed overflow is undefined
    // in C++, so the sum has to saturate, in the profile as well.
    CampfireScript* fire = Start(6, std::numeric_limits<int>::max() - 5, true);
    Feed(FuelID::Log);
    EXPECT_EQ(fire->GetFireExp(), std::numeric_limits<int>::max());
    EXPECT_EQ(gm->PlayerProfile()->campfireExp, std::numeric_limits<int>::max());
}

class CampfireRelightTest : public CampfireTest, public ::testing::WithParamInterface<int> {};

TEST_P(CampfireRelightTest, ARestartWithFuelLightsTheFireWithItsLevelsLowValue) {
    // 400 is well above the restart minimum of 25, so the light is checked on a fire whose fuel
    // was really saved.
    Start(GetParam(), 400, true);
    RunFor(1.5);
    EXPECT_NEAR(camp.light->intensity(), Row(GetParam() - 1).LowLightValue, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Levels, CampfireRelightTest, ::testing::Values(3, 6));

// One restart: saved is the fuel in the profile beforehand, expected the fuel after Init.
struct RestartCase {
    int level, saved;
    bool allowSaving;
    int expected;
};

class CampfireRestartTest : public CampfireTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(CampfireRestartTest, ARestartGivesAtLeastTwentyFiveOnceSavingIsAllowed) {
    const RestartCase& c = GetParam();
    CampfireScript* fire = Start(c.level, c.saved, c.allowSaving);
    EXPECT_EQ(fire->GetFireExp(), c.expected);
    EXPECT_EQ(gm->PlayerProfile()->campfireExp, c.expected);
    EXPECT_EQ(fire->GetCampfireStatus(), c.expected > 0);
}

// 3 is lifted to the minimum of 25, 400 is kept as it is, and 40 is dropped to 0 because saving
// wasn't allowed; in that last case the minimum doesn't apply either.
INSTANTIATE_TEST_SUITE_P(Saved, CampfireRestartTest,
                         ::testing::Values(RestartCase{3, 3, true, 25}, RestartCase{3, 400, true, 400},
                                           RestartCase{0, 40, false, 0}));

TEST_F(CampfireTest, AStartAtLevelFourFadesItsWallsAndOpensItsChunks) {
    Start(4, 500, true);
    RunFor(0.6);
    // A start at level 4 has to catch up on all earlier levels: groups 1 to 4 lose walls, groups 5
    // and 6 still stand.
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(WallsShown(level), level > 4) << level;
    EXPECT_EQ(camp.env->previouslyCheckedCampfireLevel, 4);
    EXPECT_TRUE(camp.bushes->spawningStatus);
    EXPECT_EQ(hub->_chestOnMapManager->maxWallGroupLv, 4);
}

TEST_F(CampfireTest, LevelUpPaysItsCupsAndAnnouncesItself) {
    CampfireScript* fire = Start(2, 880, true);
    const int cups = gm->PlayerProfile()->Cup;
    // Drops what the start-up recorded, so the order checked below holds only the events of this
    // level-up.
    events.clear();
    Feed(FuelID::Coal);  // 920 >= 900
    ASSERT_EQ(fire->campfireLevel, 3);
    EXPECT_EQ(hub->_chestOnMapManager->maxWallGroupLv, 3);
    EXPECT_EQ(gm->PlayerProfile()->campfireLevel, 3);
    EXPECT_EQ(gm->PlayerProfile()->Cup, cups + Row(2).Cup) << "row L - 1's cups";
    std::vector<std::string> order;
    for (const auto& e : events) order.push_back(e.name + (e.value.empty() ? "" : " " + e.value));
    EXPECT_EQ(order, (std::vector<std::string>{"AddCupEvent", "campfire_level 3"}));
    EXPECT_TRUE(camp.fire->levelup_Effect->isPlaying());
    EXPECT_EQ(ui->warningPanel->currentWarningPriority, 15);
    EXPECT_EQ(TakeWarning(), "Campfire just leveled up! Map expanded!");
    EXPECT_EQ(fire->nextLevelExpRequirement, Row(3).FuelRequired);
    EXPECT_FLOAT_EQ(fire->fuelDropInterval, Row(2).FuelConsumeInterval);
    EXPECT_FLOAT_EQ(fire->fakeLightOuterValue, Row(2).FakeLightOuter);
    EXPECT_TRUE(camp.models[2]->gameObject()->activeSelf());
    EXPECT_FALSE(camp.models[1]->gameObject()->activeSelf());
    EXPECT_EQ(camp.env->previouslyCheckedCampfireLevel, 3);
    EXPECT_TRUE(camp.bar->pauseAnimation) << "the bar holds the old values while the level-up plays";
    RunFor(0.6);
    EXPECT_TRUE(WallsShown(4));
    EXPECT_FALSE(WallsShown(3)) << "only the new level's walls fade";
    // The zone's scale of 10 belongs to row 0's light area and grows in proportion to it, so level
    // 3 uses the ratio of row 2 to row 0.
    EXPECT_NEAR(camp.zone->transform()->localScale().x, 10 * Row(2).LightArea / Row(0).LightArea, 1e-3f);
    EXPECT_NEAR(camp.light->range(), Row(2).LightRange, 1e-3f);
    // With the 0.6 s before, this passes the bar's three-second freeze, after which the bar shows
    // the new level and requirement.
    RunFor(3);
    EXPECT_EQ(camp.bar->campfireCurrentLevel_Text->text(), "LV.3");
    EXPECT_EQ(camp.bar->campfireRequiredExpForNextLevel_Text->text(), std::to_string(Row(3).FuelRequired));
}

TEST_F(CampfireTest, BurnsOneUnitPerIntervalTwiceAsFastInRainAndStorm) {
    CampfireScript* fire = Start(3, 400, true);  // row 2: 4 s
    ASSERT_FLOAT_EQ(Row(2).FuelConsumeInterval, 4.0f);
    // 40 s at 4 s a unit burns 10 units, from 400 to 390; the extra hundredth makes sure the tenth
    // drop has happened.
    RunFor(40.01);
    EXPECT_EQ(fire->GetFireExp(), 390);
    WeatherChange rain(WeatherType::Rainy, true);
    Raise(rain);
    RunFor(20.01);
    // Rain halves the interval to 2 s, so 20 s burn another 10. The change can fall inside a
    // running interval, hence the tolerance of one unit.
    EXPECT_NEAR(fire->GetFireExp(), 380, 1);
    WeatherChange stop(WeatherType::Rainy, false);
    Raise(stop);
    RunFor(40.01);
    EXPECT_NEAR(fire->GetFireExp(), 370, 1);
    WeatherChange snow(WeatherType::Snowy, true);
    Raise(snow);
    // Read from the timer's interval directly, without waiting for drops: 4 s is the dry value,
    // and the storm below brings it to 2 s.
    EXPECT_FLOAT_EQ(fire->fuelDropTimer, 4.0f) << "snow changes nothing";
    WeatherChange storm(WeatherType::Stormy, true);
    Raise(storm);
    EXPECT_FLOAT_EQ(fire->fuelDropTimer, 2.0f);
    EXPECT_EQ(gm->PlayerProfile()->campfireExp, fire->GetFireExp());
}

TEST_F(CampfireTest, DeathPausesTheBurnAndTheReviveRelightsAnEmptiedFire) {
    CampfireScript* fire = Start(3, 400, true);
    // More damage than the 400 units of fuel; the fuel stops at 0 and doesn't go negative.
    fire->CampFireTakeDamge(1000);
    EXPECT_EQ(fire->GetFireExp(), 0);
    EXPECT_EQ(torches.back(), false);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(camp.light->intensity(), 0);
    EXPECT_FALSE(camp.models[2]->fireStatus);
    PlayerDie die;
    Raise(die);
    EXPECT_TRUE(camp.player->allowPetRelocation);
    PlayerRevive revive;
    Raise(revive);
    // An emptied fire gets the same 25 units as a restart, and the light, flames, obstacle and
    // torches must all follow from that refill.
    EXPECT_EQ(fire->GetFireExp(), 25);
    EXPECT_EQ(camp.player->transform()->position(), engine::Vector3(30, 0, 0)) << "back at a spawn spot";
    EXPECT_TRUE(fire->ClockHeld());
    EXPECT_TRUE(camp.models[2]->fireStatus) << "a fuelled fire shows its flames";
    EXPECT_TRUE(camp.obstacle->enabled());
    EXPECT_EQ(torches.back(), true);
    RunFor(0.6);
    EXPECT_NEAR(camp.light->intensity(), Row(2).LowLightValue, 1e-3f);
    // Together with the 0.6 s above, 4.61 s have passed since the revive: one 4 s interval is over
    // and the second is not, so 25 becomes 24.
    RunFor(4.01);
    EXPECT_EQ(fire->GetFireExp(), 24);

    // Dead while it burns: nothing drops until the revive.
    Raise(die);
    EXPECT_FALSE(fire->ClockHeld());
    // Long enough for two drops at 4 s each if the burn were still running.
    RunFor(10);
    EXPECT_EQ(fire->GetFireExp(), 24);
}

TEST_F(CampfireTest, AReviveAtLevelZeroLeavesTheFireOut) {
    CampfireScript* fire = Start();
    Feed(FuelID::Log);
    RunFor(0.5);
    PlayerDie die;
    Raise(die);
    PlayerRevive revive;
    Raise(revive);
    // At level 0 the revive grants no 25 units, and the 10 fed before the death are gone as well.
    EXPECT_EQ(fire->GetFireExp(), 0);
    RunFor(0.6);
    EXPECT_FALSE(camp.models[0]->fireStatus);
    EXPECT_FLOAT_EQ(camp.light->intensity(), 0);
}

TEST_F(CampfireTest, TheZoneRegeneratesOnlyWhileTheFireBurns) {
    CampfireScript* fire = Start();
    EnterZone();
    EXPECT_TRUE(fire->playerChecker);
    EXPECT_FALSE(RegenRunning()) << "no fuel, no regeneration";
    // The player is already inside, so no new trigger contact comes; the feed itself has to start
    // the regeneration.
    Feed(FuelID::Log);
    EXPECT_TRUE(RegenRunning());
    EXPECT_TRUE(camp.player->allowRechargingFlashlight);
    LeaveZone();
    EXPECT_FALSE(RegenRunning());
    EXPECT_FALSE(camp.player->allowRechargingFlashlight);
}

TEST_F(CampfireTest, OnlyTheZoneSeesThePlayerComeAndGo) {
    CampfireScript* fire = Start(1, 100, true);
    // A smaller trigger on the campfire's body, as a hit box is.
    auto* hit = engine::GameObject::Create("Hit", fire->transform())->AddComponent<engine::BoxCollider>();
    hit->SetIsTrigger(true);
    hit->SetSize(engine::Vector3(1.6f, 1.2f, 1.6f));
    camp.player->transform()->SetPosition(engine::Vector3(0, 0, 0));
    Step(3);
    EXPECT_TRUE(fire->playerChecker);
    // Leaves the small box, whose half width is 0.8, but not the zone. Were the box's exit taken
    // for the zone's, playerChecker would turn false here and regeneration would stop.
    camp.player->transform()->SetPosition(engine::Vector3(3, 0, 0));  // out of the box, in the zone
    Step(3);
    EXPECT_TRUE(fire->playerChecker);
    EXPECT_TRUE(RegenRunning());
    LeaveZone();
    EXPECT_FALSE(fire->playerChecker);
}

TEST_F(CampfireTest, AtNightTheFakeLightShinesWhileThePlayerIsInside) {
    CampfireScript* fire = Start(1, 100, true);
    // Sets day explicitly, so that the light's later rise can only come from the switch to night
    // with the player already inside.
    fire->ChangeFakeLightStatus(false);  // the clock's morning
    RunFor(0.5);
    EnterZone();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(camp.fake->intensity(), 0) << "dark by day";
    fire->ChangeFakeLightStatus(true);
    RunFor(0.2);
    // Half of the full 1750 is 875; the tolerance absorbs where the frames fall within the fade.
    // The next 0.25 s bring the total to 0.45 s, past its end.
    EXPECT_NEAR(camp.fake->intensity(), 875, 60) << "halfway through the 0.4 s fade";
    RunFor(0.25);
    EXPECT_FLOAT_EQ(camp.fake->intensity(), 1750);
    EXPECT_NEAR(camp.fake->spotAngle(), Row(0).FakeLightOuter, 1e-3f);
    EXPECT_NEAR(camp.fake->innerSpotAngle(), Row(0).FakeLightInner, 1e-3f);
    LeaveZone();
    RunFor(0.45);
    EXPECT_FLOAT_EQ(camp.fake->intensity(), 0);
}

TEST_F(CampfireTest, ABarOfNoRequirementIsFull) {
    EXPECT_FLOAT_EQ(CampfireProgressBar::FillOf(5, 0), 1.0f);
    // A requirement of 0 would divide by zero and a negative one would give a negative fill, so
    // both count as full. In the normal case 120 / 300 gives 0.4.
    EXPECT_FLOAT_EQ(CampfireProgressBar::FillOf(5, -3), 1.0f);
    EXPECT_FLOAT_EQ(CampfireProgressBar::FillOf(120, 300), 0.4f);
}

TEST_F(CampfireTest, TheBarFreezesForThreeSecondsAtALevelUp) {
    MakeManager();
    camp = MakeCamp();
    CampfireProgressBar* bar = camp.bar;
    bar->UpdateCampfireCurrentLevel(0, false);
    bar->UpdateCampfireNextLevelExpRequirement(50, false);
    bar->UpdateCampfireCurrentExp(40, false);
    // Lets the fill settle at 40 / 50 = 0.8, the value the freeze then has to hold.
    RunFor(0.6);
    bar->PauseAnimation();
    EXPECT_TRUE(bar->pauseAnimation) << "the freeze holds from its first step";
    // Updates during the freeze are only stored; level, fuel and requirement must all wait and
    // appear together when it ends.
    bar->UpdateCampfireCurrentLevel(1, false);
    bar->UpdateCampfireCurrentExp(120, false);
    bar->UpdateCampfireNextLevelExpRequirement(300, false);
    RunFor(2.9);
    EXPECT_EQ(bar->campfireCurrentLevel_Text->text(), "LV.0");
    EXPECT_EQ(bar->campfireCurrentExp_Text->text(), "40");
    EXPECT_NEAR(bar->campfireProgressBar->fillAmount(), 0.8f, 1e-3f);
    // 2.9 s plus 0.15 s is just past the three seconds, early enough to catch the fill on its way
    // from 0 to 120 / 300 = 0.4.
    RunFor(0.15);
    EXPECT_EQ(bar->campfireCurrentLevel_Text->text(), "LV.1");
    EXPECT_EQ(bar->campfireCurrentExp_Text->text(), "120");
    EXPECT_EQ(bar->campfireRequiredExpForNextLevel_Text->text(), "300");
    EXPECT_LT(bar->campfireProgressBar->fillAmount(), 0.2f) << "the fill rises again from 0";
    RunFor(0.5);
    EXPECT_NEAR(bar->campfireProgressBar->fillAmount(), 0.4f, 1e-3f);
}

TEST_F(CampfireTest, ASecondLevelUpEndsTheFirstFreeze) {
    MakeManager();
    camp = MakeCamp();
    CampfireProgressBar* bar = camp.bar;
    bar->PauseAnimation();
    bar->UpdateCampfireCurrentLevel(2, false);
    RunFor(1);
    // One second into the first freeze. The second call ends it, shows the stored level 2 and
    // starts a new freeze, so no update is lost between two quick level-ups.
    bar->PauseAnimation();
    EXPECT_EQ(bar->campfireCurrentLevel_Text->text(), "LV.2") << "the stored values are replayed at once";
    EXPECT_TRUE(bar->pauseAnimation);
}

// The player's regeneration as the player moves between the campfire zone and two torches.
TEST_F(CampfireTest, RegenerationLastsWhileAnyLitFireOrTorchHoldsThePlayer) {
    Start(1, 100, true);
    auto torch = [&](const char* name) {
        auto* t = engine::GameObject::Create(name)->AddComponent<Torch>();
        // Set before the effect is activated, so the torch already knows which product it is when
        // it reads the fire's state.
        t->craftItemId = ProductID::Torch;
        t->ActivateItemEffect();
        return t;
    };
    Torch* a = torch("TorchA");
    Torch* b = torch("TorchB");
    ASSERT_TRUE(a->torchStatus) << "placed while the fire burns: lit";
    UpdateTorch lit(true), dark(false);
    // Hides the fixture's Step() inside this test, so frames pass only through EnterZone and
    // LeaveZone.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool regen;
    };
    // The steps build on each other and can't be reordered. Regeneration has to last until the
    // last lit holder lets go: leaving torch A in the zone changes nothing, then A alone holds the
    // player, then B alone. Darkening B stops it although the player hasn't moved, and relighting
    // B resumes it without a new contact.
    const Step steps[] = {
        {"into the zone", [&] { EnterZone(); }, true},
        {"the torches hear the fire, the player in none", [&] { Raise(lit); }, true},
        {"into a torch and out again, in the zone", [&] { a->OnTriggerEnter(camp.playerCollider); a->OnTriggerExit(camp.playerCollider); }, true},
        {"out of the zone while in a lit torch", [&] { a->OnTriggerEnter(camp.playerCollider); LeaveZone(); }, true},
        {"out of one torch while in another", [&] { b->OnTriggerEnter(camp.playerCollider); a->OnTriggerExit(camp.playerCollider); }, true},
        {"the torches go dark with the player in one", [&] { Raise(dark); }, false},
        {"relit", [&] { Raise(lit); }, true},
        {"out of the last torch", [&] { b->OnTriggerExit(camp.playerCollider); }, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(RegenRunning(), s.regen);
        EXPECT_EQ(camp.player->allowRechargingFlashlight, s.regen);
    }
    EXPECT_TRUE(a->torchStatus);

    // Placed while the fire has no fuel: dark until the fire is fed.
    camp.fire->campfireExperience = 0;
    Torch* late = torch("TorchC");
    EXPECT_FALSE(late->torchStatus);
    Raise(lit);
    EXPECT_TRUE(late->torchStatus);
}

}  // namespace
