/*
 * Runs the game clock through simulated seconds and checks the time it reaches, the events it
 * raises and its calls on its partners in the hub. Build makes the manager, the hub, the partners
 * and the sun, then adds a TimeController that waits for Init; Play then feeds it frames. Events
 * arrive over the shared EventManager in BusLog, while the Counting types count direct calls
 * through virtual overrides. With Build's defaults one played second is one tick of ten in-game
 * minutes, counted from 05:00.
 */
#include "game/core/Controllers/TimeController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Event/ChangePlayerLightEvent.h"
#include "game/core/Event/NewDayDatasUpdate.h"
#include "game/core/Event/PlayerDie.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/Event/UpdateDayIcon.h"
#include "game/core/Event/UpdateTime.h"
#include "game/core/Event/WeatherChange.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using Hollowmere::TimeController;

// What the clock raised, in order.
// Counts the clock's calls on the boss controller.
struct CountingBoard : MissingBoard {
    int activeInforCalls = 0;
    // The base version still runs after the count; CountingBoss and CountingRating replace the
    // calls they count.
    void ActiveInfor() override {
        ++activeInforCalls;
        MissingBoard::ActiveInfor();
    }
};
struct CountingBoss : BossController {
    void SetTarget() override { ++setTargetCalls; }
    void BossEscape() override { ++bossEscapeCalls; }
    int setTargetCalls = 0;
    int bossEscapeCalls = 0;
};

struct CountingRating : RatingManager {
    void ActiveRatingEvent() override { ++activeRatingEventCalls; }
    int activeRatingEventCalls = 0;
};

struct CountingCulling : OptFrustumCullingManager {
    // Passes the flag on because tests also read isNight from the manager, which the counter alone
    // could not tell them.
    void SetNightMode(bool night) override {
        ++setNightModeCalls;
        OptFrustumCullingManager::SetNightMode(night);
    }
    int setNightModeCalls = 0;
};
// Keeps day, light and icon events in the one list raised, so their relative order can be
// compared. UpdateTime and WeatherChange go to lists of their own and never appear in raised.
struct BusLog {
    std::vector<std::string> raised;
    std::vector<int> days;
    std::vector<std::pair<int, int>> times;
    std::vector<WeatherChange> weather;
    void OnNewDay(NewDayDatasUpdate& e) { raised.push_back("NewDayDatasUpdate " + std::to_string(e.currentDay)); }
    void OnDay(UpdateDay& e) {
        raised.push_back("UpdateDay " + std::to_string(e.day));
        days.push_back(e.day);
    }
    void OnTime(UpdateTime& e) { times.emplace_back(e.hour, e.minute); }
    void OnIcon(UpdateDayIcon& e) { raised.push_back(e.isItDay ? "UpdateDayIcon day" : "UpdateDayIcon night"); }
    void OnLight(ChangePlayerLightEvent&) { raised.push_back("ChangePlayerLightEvent"); }
    void OnWeather(WeatherChange& e) { weather.push_back(e); }
};

class TimeControllerTest : public worldtest::WorldTest {
protected:
    // log is declared further down but is already constructed when this body runs, so its address
    // can go to the bus. Registering before Build and Init lets the log catch what Init raises.
    TimeControllerTest() {
        auto& bus = Ostrel::Core::EventManager::Instance();
        bus.AddListener<NewDayDatasUpdate>(&log, &BusLog::OnNewDay);
        bus.AddListener<UpdateDay>(&log, &BusLog::OnDay);
        bus.AddListener<UpdateTime>(&log, &BusLog::OnTime);
        bus.AddListener<UpdateDayIcon>(&log, &BusLog::OnIcon);
        bus.AddListener<ChangePlayerLightEvent>(&log, &BusLog::OnLight);
        bus.AddListener<WeatherChange>(&log, &BusLog::OnWeather);
    }
    // The bus is shared beyond this fixture and was given the address of log, so each pair added
    // in the constructor is taken off before log is destroyed. A new listener needs a line in both
    // places.
    ~TimeControllerTest() override {
        auto& bus = Ostrel::Core::EventManager::Instance();
        bus.RemoveListener<NewDayDatasUpdate>(&log, &BusLog::OnNewDay);
        bus.RemoveListener<UpdateDay>(&log, &BusLog::OnDay);
        bus.RemoveListener<UpdateTime>(&log, &BusLog::OnTime);
        bus.RemoveListener<UpdateDayIcon>(&log, &BusLog::OnIcon);
        bus.RemoveListener<ChangePlayerLightEvent>(&log, &BusLog::OnLight);
        bus.RemoveListener<WeatherChange>(&log, &BusLog::OnWeather);
    }

    // A scene with the hub's day-phase partners and a sun; the clock is not yet started.
    TimeController* Build(float inGame = 600, float starting = 18000, int savedDay = 1) {
        MakeManager([&](Tarnwick::GameManager& m) {
            // One row: a step of 1 real second, the in-game seconds each step adds, and the
            // starting time in seconds of the day. 18000 / 3600 gives 05:00.
            m.data.rawTimeData.rawTimes = {RawTime{1.0f, inGame, starting, 1}};
        });
        // Stored before the clock is added, since GetDay has to return the saved day even before
        // Init.
        gm->PlayerProfile()->playerDay = savedDay;
        MakeHub();
        auto child = [&](const char* name) { return GameObject::Create(name, hub->transform()); };
        boss = child("Boss")->AddComponent<CountingBoss>();
        hub->BossController = boss;
        board = child("Posters")->AddComponent<CountingBoard>();
        hub->_missingBoard = board;
        rating = child("Rating")->AddComponent<CountingRating>();
        hub->ratingManager = rating;
        culling = hub->gameObject()->AddComponent<CountingCulling>();
        hub->frustumCullingManager = culling;
        auto* map = child("Map")->AddComponent<MapManager>();
        map->campfire = GameObject::Create("Campfire", map->transform())->AddComponent<CampfireScript>();
        hub->_mapManager = map;
        sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
        sun->SetType(engine::LightType::Directional);
        engine::RenderSettings::SetSun(sun);
        clock = child("Clock")->AddComponent<TimeController>();
        hub->_timeController = clock;
        return clock;
    }
    // Whole seconds of play in frames of `dt`.
    void Play(double secondsToPlay, float dt = 0.05f) { RunFor(secondsToPlay, dt); }

    BusLog log;
    // Null until Build runs, so a test calls Build before it uses these pointers.
    TimeController* clock = nullptr;
    engine::Light* sun = nullptr;
    CountingBoss* boss = nullptr;
    CountingBoard* board = nullptr;
    CountingRating* rating = nullptr;
    CountingCulling* culling = nullptr;
};

// The order matters: NewDayDatasUpdate comes first with 1 and then with the saved 4, followed by
// UpdateDay, the light and the icon. Although two day numbers go out, the partners are called
// once, and the saved day must not move.
TEST_F(TimeControllerTest, InitAtFiveStartsTheDayAndReportsTheSavedDay) {
    Build(600, 18000, 4);
    EXPECT_EQ(clock->GetDay(), 4) << "before the set-up the saved day is given";
    clock->Init();
    EXPECT_TRUE(clock->finishedSetup);
    EXPECT_EQ(clock->GetDay(), 4);
    EXPECT_FLOAT_EQ(clock->hours, 5);
    EXPECT_TRUE(clock->dayEventsStarted);
    EXPECT_FALSE(clock->nightEventsStarted);
    const std::vector<std::string> expected = {"NewDayDatasUpdate 1", "NewDayDatasUpdate 4", "UpdateDay 4",
                                               "ChangePlayerLightEvent", "UpdateDayIcon day"};
    EXPECT_EQ(log.raised, expected);
    EXPECT_EQ(EventValues("day_reach"), std::vector<std::string>{"4"});
    EXPECT_EQ(board->activeInforCalls, 1);
    EXPECT_EQ(boss->bossEscapeCalls, 1);
    EXPECT_EQ(rating->activeRatingEventCalls, 1);
    EXPECT_FALSE(hub->frustumCullingManager->isNight);
    EXPECT_EQ(culling->setNightModeCalls, 1);
    EXPECT_EQ(gm->PlayerProfile()->playerDay, 4);
}

TEST_F(TimeControllerTest, ShippedStepMakesDaysOf144TicksWithTheFirstMidnightAfter114) {
    Build();
    clock->Init();
    Play(113.5);
    EXPECT_EQ(clock->day, 1);
    EXPECT_FLOAT_EQ(clock->hours, 23);
    EXPECT_FLOAT_EQ(clock->minutes, 50);
    Play(1.0);
    EXPECT_EQ(clock->day, 2);
    EXPECT_FLOAT_EQ(clock->hours, 0);
    EXPECT_FLOAT_EQ(clock->minutes, 0);
    ASSERT_GE(log.times.size(), 2u);
    EXPECT_EQ(log.times.back(), std::make_pair(0, 0));
    EXPECT_EQ(log.days, (std::vector<int>{1, 2}));
    EXPECT_EQ(EventValues("day_reach"), (std::vector<std::string>{"1", "2"}));
    Play(144.0);
    EXPECT_EQ(clock->day, 3);
    EXPECT_EQ(gm->PlayerProfile()->playerDay, 3);
}

TEST_F(TimeControllerTest, SecondsCarryIntoMinutes) {
    // Starting at 00:00 with 45 seconds a tick, the totals are 45, 90 and 135 seconds: 0:45, 1:30
    // and 2:15. Whole sixties move to minutes and the remainder stays in seconds.
    Build(45, 0);
    clock->Init();
    EXPECT_FALSE(clock->dayEventsStarted) << "before 05:00 neither phase runs";
    EXPECT_FALSE(clock->nightEventsStarted);
    const std::vector<std::pair<float, float>> expected = {{0, 45}, {1, 30}, {2, 15}};
    for (const auto& [m, s] : expected) {
        Play(1.0);
        EXPECT_FLOAT_EQ(clock->minutes, m);
        EXPECT_FLOAT_EQ(clock->seconds, s);
    }
}

TEST_F(TimeControllerTest, TicksKeepTheirDueTimeWhateverTheFrameLength) {
    Build();
    clock->Init();
    // Frames of 0.3 s: a wait restarted from each frame would tick every 1.2 s.
    Play(60.0, 0.3f);
    // 60 ticks of ten minutes make 600. One tick per 1.2 s would give 50 ticks and 500 minutes,
    // far outside the tolerance of one tick.
    const float elapsedMinutes = (clock->hours - 5) * 60 + clock->minutes;
    EXPECT_NEAR(elapsedMinutes, 600, 10);
}

// The warning and the night have separate thresholds: 78 ticks are 13 hours, hence 18:00, and six
// more reach 19:00. The second TakeWarning must be empty, so nothing may repeat the warning in
// between.
TEST_F(TimeControllerTest, EveningWarnsOnceAndNightBeginsAtNineteen) {
    Build();
    clock->Init();
    Play(78.5);  // 18:00 after 78 ticks
    EXPECT_EQ(ui->warningPanel->currentWarningPriority, 5);
    EXPECT_EQ(TakeWarning(), "Night is coming!");
    EXPECT_EQ(boss->setTargetCalls, 1);
    Play(6.0);  // 19:00
    EXPECT_EQ(TakeWarning(), "") << "once per evening";
    EXPECT_TRUE(clock->nightEventsStarted);
    EXPECT_TRUE(hub->Campfire()->allowFakeLight);
    EXPECT_TRUE(hub->frustumCullingManager->isNight);
    EXPECT_FALSE(clock->allowBossSpawn) << "no boss before day 3";
    EXPECT_EQ(log.raised.back(), "UpdateDayIcon night");
    Play(1.5);  // the 1 s blend has ended
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), 30);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), clock->nightTimeSkyColor);
    EXPECT_EQ(engine::RenderSettings::fogColor(), clock->nightTimeFogColor);
}

// At 18:30 the warning has been given but night has not begun, so nightWarning is still set when
// SkipDay jumps to 05:00. The jump has to clear it, or the warning due 78 ticks later would be
// held back.
TEST_F(TimeControllerTest, AJumpToTheMorningAllowsTheNextEveningsWarning) {
    Build();
    clock->Init();
    Play(81.5);  // 18:30: warned, night not begun
    ASSERT_EQ(TakeWarning(), "Night is coming!");
    clock->SkipDay(true, clock->day);
    EXPECT_FLOAT_EQ(clock->hours, 5);
    EXPECT_TRUE(clock->dayEventsStarted);
    EXPECT_FALSE(clock->nightWarning);
    Play(78.0);
    EXPECT_EQ(TakeWarning(), "Night is coming!");
}

TEST_F(TimeControllerTest, TheTutorialOpensAtTenOfTheFirstDayOnly) {
    Build();
    clock->Init();
    // 30 ticks are five hours, hence 10:00. Another 144 reach 10:00 of day 2, where the list must
    // still hold one entry.
    Play(30.5);
    EXPECT_EQ(static_cast<worldtest::RecordingTutorial*>(ui->tutorialPanel.get())->opened, std::vector<TutorialType>{TutorialType::WoodChoppingTutorial});
    Play(144.0);
    EXPECT_EQ(static_cast<worldtest::RecordingTutorial*>(ui->tutorialPanel.get())->opened.size(), 1u);
}

TEST_F(TimeControllerTest, DeathStopsTheClockAndTheReplayRestartsTheSameDayWithoutTheRatingCall) {
    Build();
    clock->Init();
    Play(20.5);
    PlayerDie die;
    Ostrel::Core::EventManager::Instance().Raise(die);
    const float stopped = clock->hours;
    Play(10.0);
    EXPECT_FLOAT_EQ(clock->hours, stopped);
    EXPECT_FALSE(clock->ClockRunning());
    // Read after the death and before the revival, so the comparison covers just the restarted
    // morning. That morning reports day 1 again, which is why day_reach ends up with two equal
    // entries.
    const int ratingCalls = rating->activeRatingEventCalls;
    PlayerRevive revive;
    Ostrel::Core::EventManager::Instance().Raise(revive);
    EXPECT_EQ(clock->day, 1);
    EXPECT_FLOAT_EQ(clock->hours, 5);
    EXPECT_TRUE(clock->ClockRunning());
    EXPECT_EQ(rating->activeRatingEventCalls, ratingCalls) << "the morning after a death skips the rating";
    EXPECT_FALSE(clock->playerDie);
    EXPECT_EQ(EventValues("day_reach"), (std::vector<std::string>{"1", "1"}));
}

// The midnight at tick 114 adds the usual 1 and the bonus 1, taking day 1 to 3. Passing true takes
// the same amount off the bonus again.
TEST_F(TimeControllerTest, BedBonusAddsToEveryDayChange) {
    Build();
    clock->Init();
    clock->ChangeDayIncrementBonus(1, false);
    Play(114.5);
    EXPECT_EQ(clock->day, 3);
    clock->ChangeDayIncrementBonus(1, true);
    EXPECT_EQ(clock->dayIncrementBonus, 0);
}

TEST_F(TimeControllerTest, ASavedDayAtTheIntMaximumStaysThereAtMidnight) {
    Build();
    clock->Init();
    // With the bonus the midnight step is 2, yet the sum must stop at the maximum, since overflow
    // of a signed int is undefined behaviour.
    clock->day = std::numeric_limits<int>::max();
    clock->ChangeDayIncrementBonus(1, false);
    Play(114.5);
    EXPECT_EQ(clock->day, std::numeric_limits<int>::max());
}

TEST_F(TimeControllerTest, ADayChangeEndsARunningSpell) {
    Build();
    clock->Init();
    clock->weatherIsActive = true;
    clock->currentWeather = WeatherType::Rainy;
    clock->weatherStartTimeHour = clock->weatherEndTimeHour = 99;  // a spell the window never starts or ends
    Play(114.5);
    // With the window out of reach, midnight is what ends the spell: one event with status false
    // that still carries the type of the spell that ended.
    ASSERT_EQ(log.weather.size(), 1u);
    EXPECT_FALSE(log.weather[0].weatherStatus);
    EXPECT_EQ(log.weather[0].weatherType, WeatherType::Rainy);
    EXPECT_FALSE(clock->weatherIsActive);
}

// With D = 600: the sun turns every 144 s; its intensity rises to noon in 42 s, falls to the day
// value in 24 s and to night in 18 s, then stays off for 60 s.
TEST_F(TimeControllerTest, TheLookFollowsTheDayAtTheShippedStep) {
    Build();
    clock->Init();
    auto sky = engine::RenderSettings::skybox();
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky, clock->skyboxMaterial) << "the clock installs its own copy of the sky";
    EXPECT_FLOAT_EQ(sun->intensity(), clock->sunDayTimeLightIntensityValue);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), clock->nightTimeExposureValue);

    // forward has length 1, so a distance of 0 means the same direction and 2 the opposite one.
    // The check at 72 s rules out a sun that stands still or turns twice, which the check at 144 s
    // would let through.
    const engine::Vector3 f0 = sun->transform()->forward();
    Play(72.0);
    const engine::Vector3 f72 = sun->transform()->forward();
    Play(72.0);
    const engine::Vector3 f144 = sun->transform()->forward();
    EXPECT_NEAR(engine::Vector3::Distance(f0, f144), 0, 0.05f) << "one turn per 144 s";
    EXPECT_NEAR(engine::Vector3::Distance(f0, f72), 2, 0.05f) << "half a turn at 72 s";
}

// The phases end at 42, 66 and 84 s, and the sun returns at 144 s. Samples fall just before the
// first three ends, at 41.9, 65.9 and 83.9 s, then at 84.4 and 143.4 s with the sun off, and at
// 144.4 s when it is back but still dim. Play calls add up, so changing one shifts all later
// samples.
TEST_F(TimeControllerTest, SunIntensityChainPhases) {
    Build();
    clock->Init();
    Play(41.9);
    EXPECT_NEAR(sun->intensity(), clock->sunNoonTimeLightIntensityValue, 1e-3f);
    EXPECT_NEAR(engine::RenderSettings::skybox()->GetFloat("_Exposure"), clock->noonTimeExposureValue, 1e-3f);
    Play(24.0);
    EXPECT_NEAR(sun->intensity(), clock->sunDayTimeLightIntensityValue, 1e-3f);
    Play(18.0);
    EXPECT_NEAR(sun->intensity(), 0, 1e-3f);
    EXPECT_TRUE(sun->enabled());
    Play(0.5);
    EXPECT_FALSE(sun->enabled()) << "the sun is off for the night";
    Play(59.0);
    EXPECT_FALSE(sun->enabled());
    Play(1.0);
    EXPECT_TRUE(sun->enabled()) << "on again at the next morning's rise";
    EXPECT_LT(sun->intensity(), 0.2f);
}

}  // namespace
