// The clock's weather window, the day-change mend and the special events it starts, with the
// daily chooser, the weather effects and the cutscenes around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/InGameEventController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Event/WeatherChange.h"
#include "game/core/Event/WeatherDataUpdate.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Others/CutsceneAssistant.h"
#include "game/core/Others/ThunderStrikeScript.h"
#include "game/core/Others/WeatherEffectController.h"
#include "game/ui/Tutorial/CutsceneTransitionPanel.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using Hollowmere::CutsceneAssistant;
using Hollowmere::CutsceneController;
using Hollowmere::TimeController;
using Ostrel::Core::EventManager;

// Stores the clock's hour at the moment the change is raised, so a test can check when a window
// opened or closed. Entries that arrive before the clock is assigned get -1.
struct WeatherLog {
    struct Entry {
        WeatherType type;
        bool on;
        float hour;
    };
    std::vector<Entry> entries;
    TimeController* clock = nullptr;
    void On(WeatherChange& e) { entries.push_back({e.weatherType, e.weatherStatus, clock ? clock->hours : -1}); }
};

// Separates cutscenes that were asked for from those that began. Each call goes into requests; it
// goes into played just when the blocking flag was clear before the base call and set after it.
struct RecCutscenes : CutsceneController {
    std::vector<std::pair<SpecialEvent, double>> requests;  // with the time asked
    std::vector<SpecialEvent> played;
    void PlayCutscene(SpecialEvent e, int pack) override {
        requests.emplace_back(e, engine::Time::time());
        // Read before the base call, because the base may set the flag itself and a started
        // cutscene would then look like a refused one.
        bool refused = blockingTheNextCutsceneCall;
        CutsceneController::PlayCutscene(e, pack);
        if (!refused && blockingTheNextCutsceneCall) played.push_back(e);
    }
};
struct RecCultists : CultistPackManager {
    std::vector<int> spawnedPacks;
    std::vector<double> spawnedAt;
    void SpawnCultistGroup(int packId) override {
        // The base runs first, so the entry and its time are stored after the group has been
        // requested.
        CultistPackManager::SpawnCultistGroup(packId);
        spawnedPacks.push_back(packId);
        spawnedAt.push_back(engine::Time::time());
    }
};
struct RecUfo : UFOSpawnController {
    int spawnAfterCutsceneCalls = 0;
    void SpawnUFOAfterCutscene() override {
        ++spawnAfterCutsceneCalls;
        UFOSpawnController::SpawnUFOAfterCutscene();
    }
};

class TimeControllerEventsTest : public worldtest::WorldTest {
protected:
    TimeControllerEventsTest() { EventManager::Instance().AddListener<WeatherChange>(&weatherLog, &WeatherLog::On); }
    ~TimeControllerEventsTest() override {
        EventManager::Instance().RemoveListener<WeatherChange>(&weatherLog, &WeatherLog::On);
    }

    // The shipped clock row (05:00 start, 6 s an hour) with the given tables.
    void Build(int savedDay, std::vector<RawDayWeather> weatherRows, std::vector<RawDaySpecialEvent> events) {
        // The tables are moved in while the manager is being made, so they are in place before the
        // clock and the event controller exist. The two parameters are not to be used after this.
        MakeManager([&](Tarnwick::GameManager& m) {
            m.data.rawDayWeatherData.rawDayWeathers = std::move(weatherRows);
            m.data.rawDaySpecialEventData.rawDaySpecialEvents = std::move(events);
        });
        // Set before the clock is created, so the run begins on the saved day.
        gm->PlayerProfile()->playerDay = savedDay;
        engine::Lifecycle::Batch batch;
        MakeHub();
        auto child = [&](const char* name) { return GameObject::Create(name, hub->transform()); };
        hub->frustumCullingManager = hub->gameObject()->AddComponent<OptFrustumCullingManager>();
        auto* map = child("Map")->AddComponent<MapManager>();
        map->campfire = GameObject::Create("Campfire", map->transform())->AddComponent<CampfireScript>();
        hub->_mapManager = map;
        auto* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
        engine::RenderSettings::SetSun(sun);
        hub->_inGameEventController = child("Events")->AddComponent<Hollowmere::InGameEventController>();
        cultists = child("Cultists")->AddComponent<RecCultists>();
        hub->_cultistPackManager = cultists;
        ufo = child("Ufo")->AddComponent<RecUfo>();
        hub->_ufoSpawnController = ufo;
        cutscenes = child("Cutscenes")->AddComponent<RecCutscenes>();
        hub->_cutsceneController = cutscenes;
        ui->cutsceneTransitionPanel = GameObject::Create("Cover", ui->transform())->AddComponent<CutsceneTransitionPanel>();
        for (SpecialEvent e : {SpecialEvent::DinoKidCaveAppear_1, SpecialEvent::TheWolfStartToHunt, SpecialEvent::AlienInvasion})
            cutscenes->cutscenes[e] = {Cutscene(ToString(e))};
        // The cultist event gets two cutscenes to choose from, the events above one each.
        cutscenes->cutscenes[SpecialEvent::CultistAttack] = {Cutscene("Cultist_1"), Cutscene("Cultist_2")};

        GameObject* audioObject = GameObject::Create("AudioManager");
        auto* audio = audioObject->AddComponent<Tarnwick::AudioManager>();
        rain = GameObject::Create("Rain", audioObject->transform())->AddComponent<engine::AudioSource>();
        // Muted from the start, so a later unmuted state proves that the weather switched the
        // sound on.
        rain->SetMute(true);
        audio->_rainSound = rain;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        weather = child("Weather")->AddComponent<Hollowmere::WeatherEffectController>();
        for (WeatherType type : {WeatherType::Rainy, WeatherType::Snowy, WeatherType::Stormy}) {
            auto* ps = GameObject::Create(ToString(type), weather->transform())->AddComponent<engine::ParticleSystem>();
            // Keeps the particle systems from playing by themselves on creation; playing them is
            // left to the weather controller.
            ps->main.playOnAwake = false;
            weather->weatherEffects[type] = ps;
        }
        weather->thunder = child("Thunder")->AddComponent<Hollowmere::ThunderStrikeScript>();
        hub->_weatherEffectController = weather;

        clock = child("Clock")->AddComponent<TimeController>();
        hub->_timeController = clock;
        // Assigned last, once the clock exists; from here on log entries carry a real hour.
        weatherLog.clock = clock;
    }
    CutsceneAssistant* Cutscene(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        auto* director = go->AddComponent<engine::PlayableDirector>();
        // The game's time scale is frozen while a cutscene plays, so the director has to run on
        // unscaled time or its 2 s would never pass.
        director->SetTimeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
        auto timeline = std::make_shared<engine::TimelineAsset>();
        timeline->fixedDuration = 2.0;
        director->SetPlayableAsset(timeline);
        GameObject::Create(name + "Camera", go->transform())->AddComponent<engine::Camera>();
        auto* assistant = go->AddComponent<CutsceneAssistant>();
        // Handed over inactive, so the cutscene does not run until the controller starts it.
        go->SetActive(false);
        return assistant;
    }
    void Start() {
        // One frame lets the components start before they are initialised by hand, the clock
        // before the weather, as in the hub's start-up order.
        Step();
        clock->Init();
        weather->Init();
    }
    // Runs until the clock reads `hour` of the current day (or later), in steps of 0.05 s.
    void RunToHour(float hour, int maxSeconds = 200) {
        // Stops when the clock is inside [hour, hour + 1). An hour already passed is therefore
        // reached on the following day: asking for 7 at 23:00 runs through midnight. The limit is
        // counted in steps, 20 to the second, so the default 200 s are 4000 steps, or about 33
        // clock hours at 6 s each. Reaching the limit is not reported; the caller's own checks
        // have to notice.
        for (int i = 0; i < maxSeconds * 20 && (clock->hours < hour || clock->hours >= hour + 1); ++i) Step(1, 0.05f);
    }
    // Shared body of the two jump tests: brings a storm fully up, jumps to nextDay and checks that
    // everything the storm switched on is off again.
    void StormThenJump(int nextDay) {
        Start();
        // Replaces the randomly drawn hours with a known window, so that 7:00 lies inside the
        // storm.
        WeatherDataUpdate plan(WeatherType::Stormy, 6, 10);
        EventManager::Instance().Raise(plan);
        RunToHour(7);
        // These three must hold before the jump; otherwise the opposite checks after it would pass
        // without proving that anything was stopped.
        ASSERT_TRUE(weather->ThunderStrikeRunning());
        ASSERT_FALSE(rain->mute());
        ASSERT_TRUE(hub->Campfire()->campfireFireGoesOutFaster());
        // A seed whose first start hour is after 05:00, so that a next day's rain has not begun.
        std::uint32_t seed = 1;
        for (;; ++seed) {
            // The integer range excludes its upper bound, so this draws 5 to 17, and 5 itself is
            // rejected.
            engine::Random::InitState(seed);
            if (engine::Random::Range(5, 18) > 5) break;
        }
        // The trial above used up one draw. Seeding again makes the day change receive the very
        // start hour that was just accepted.
        engine::Random::InitState(seed);
        clock->SkipDay(true, nextDay);
        // No frame is stepped after the jump, so the clean-up has to be complete when SkipDay
        // returns.
        EXPECT_FALSE(weather->ThunderStrikeRunning());
        EXPECT_TRUE(rain->mute());
        EXPECT_FALSE(clock->weatherIsActive);
        EXPECT_FALSE(hub->Campfire()->campfireFireGoesOutFaster());
        ASSERT_GE(weatherLog.entries.size(), 2u);
        EXPECT_EQ(weatherLog.entries.back().type, WeatherType::Stormy);
        EXPECT_FALSE(weatherLog.entries.back().on);
        // Exactly one end event for the storm: neither lost in the jump nor raised a second time
        // by the day change.
        EXPECT_EQ(Count(WeatherType::Stormy, false), 1);
        // Twelve seconds are two clock hours, long enough to show that no strike routine left over
        // from the storm starts again.
        RunFor(12, 0.1f);
        EXPECT_FALSE(weather->ThunderStrikeRunning());
    }
    int Count(WeatherType type, bool on) const {
        int n = 0;
        // The whole condition is evaluated before the addition and counts as 1 or 0.
        for (const auto& e : weatherLog.entries) n += e.type == type && e.on == on;
        return n;
    }

    WeatherLog weatherLog;
    TimeController* clock = nullptr;
    RecCutscenes* cutscenes = nullptr;
    RecCultists* cultists = nullptr;
    RecUfo* ufo = nullptr;
    Hollowmere::WeatherEffectController* weather = nullptr;
    engine::AudioSource* rain = nullptr;
};

TEST_F(TimeControllerEventsTest, RainFrom17For4HoursRunsFrom17To21WithOneWarning) {
    Build(2, {{2, WeatherType::Rainy}}, {});
    Start();
    // Overrides the drawn plan with a fixed one. At 6 s an hour from 05:00, the rain starts after
    // 72 s and ends after 96 s.
    WeatherDataUpdate plan(WeatherType::Rainy, 17, 21);
    EventManager::Instance().Raise(plan);
    int warnings = 0;
    // 2200 steps of 0.05 s are 110 s, which takes the clock to about 23:20: past the end of the
    // rain but still on the same day.
    for (int i = 0; i < 20 * 110; ++i) {
        Step(1, 0.05f);
        // Taken after every step, so a warning repeated during the rain would be counted again.
        if (TakeWarning() == "The Campfire will burn out twice as fast when it rains") ++warnings;
    }
    ASSERT_EQ(weatherLog.entries.size(), 2u);
    EXPECT_TRUE(weatherLog.entries[0].on);
    EXPECT_EQ(weatherLog.entries[0].hour, 17);
    EXPECT_FALSE(weatherLog.entries[1].on);
    EXPECT_EQ(weatherLog.entries[1].hour, 21);
    EXPECT_EQ(weatherLog.entries[1].type, WeatherType::Rainy);
    EXPECT_EQ(warnings, 1);
    // Remains set once the window has closed, which keeps the same day's rain from starting a
    // second time.
    EXPECT_TRUE(clock->skipWeatherChangeTillNextDay);
    EXPECT_TRUE(rain->mute());
    EXPECT_FALSE(hub->Campfire()->campfireFireGoesOutFaster());
}

TEST_F(TimeControllerEventsTest, AClearDayRaisesNoWeather) {
    // The table has rain for day 2 while day 3 is played, so a row applied to the wrong day would
    // show up.
    Build(3, {{2, WeatherType::Rainy}}, {});
    Start();
    RunToHour(23);
    EXPECT_TRUE(weatherLog.entries.empty());
}

// A jump out of a storm ends it with the storm's own kind, whatever the next day brings.
TEST_F(TimeControllerEventsTest, AJumpFromAStormToAClearDayStopsTheStrikesAndMutesTheRain) {
    // Day 8 has no row and is therefore clear; the rain on day 9 must not be picked up early.
    Build(7, {{7, WeatherType::Stormy}, {9, WeatherType::Rainy}}, {});
    StormThenJump(8);
    EXPECT_EQ(clock->currentWeather, WeatherType::Clear);
}

TEST_F(TimeControllerEventsTest, AJumpFromAStormToRainStopsTheStrikesAndMutesTheRain) {
    Build(7, {{7, WeatherType::Stormy}, {9, WeatherType::Rainy}}, {});
    StormThenJump(9);
    // The kind of weather is already Rainy although it is not yet active: the helper has just
    // checked the inactive state, and the rain waits for its start hour.
    EXPECT_EQ(clock->currentWeather, WeatherType::Rainy);
    RunToHour(static_cast<float>(clock->weatherStartTimeHour));
    EXPECT_FALSE(rain->mute()) << "the new day's rain starts at its own hour";
    EXPECT_TRUE(hub->Campfire()->campfireFireGoesOutFaster());
    // Rain shares the sound and the faster campfire with the storm, but not the lightning.
    EXPECT_FALSE(weather->ThunderStrikeRunning());
}

TEST_F(TimeControllerEventsTest, ACultistNightHasNoBossItsCutsceneAfterThreeSecondsAndThePackThreeLater) {
    Build(5, {}, {{5, SpecialEvent::CultistAttack, 3, 0}});
    Start();
    RunToHour(19);
    // Night begins at 19:00, and the 3 s wait for the cutscene is measured from this moment.
    const double night = engine::Time::time();
    EXPECT_TRUE(clock->IsNight());
    EXPECT_FALSE(clock->AllowBossSpawn());
    RunFor(10, 0.05f);
    ASSERT_EQ(cutscenes->played.size(), 1u);
    EXPECT_EQ(cutscenes->played[0], SpecialEvent::CultistAttack);
    // The tolerance of 0.11 allows for two steps of 0.05 s, since both ends of the interval fall
    // on step boundaries.
    EXPECT_NEAR(cutscenes->requests[0].second - night, 3.0, 0.11);
    ASSERT_EQ(cultists->spawnedPacks, std::vector<int>{3});
    // The cutscene froze the clock for its 2 s; the pack follows 3 scaled seconds after it ends.
    EXPECT_GT(cultists->spawnedAt[0] - cutscenes->requests[0].second, 3.0);
    EXPECT_FALSE(clock->AllowBossSpawn());
    // The cutscene stopped the time scale; a value of 1 shows it was restored.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TimeControllerEventsTest, AWolfNightOnDayTwoLetsTheBossOutOnlyAfterItsCutscene) {
    Build(2, {}, {{2, SpecialEvent::TheWolfStartToHunt, -1, 0}});
    Start();
    RunToHour(19);
    EXPECT_FALSE(clock->AllowBossSpawn()) << "day 2: no boss by the night rule";
    // Just short of the 3 s wait, so the boss must still be held back.
    RunFor(2.9, 0.05f);
    EXPECT_FALSE(clock->AllowBossSpawn());
    // Brings the total to 6.9 s, which covers the 3 s wait and the 2 s cutscene with room to
    // spare.
    RunFor(4, 0.05f);
    EXPECT_EQ(cutscenes->played, std::vector<SpecialEvent>{SpecialEvent::TheWolfStartToHunt});
    EXPECT_TRUE(clock->AllowBossSpawn());
    EXPECT_EQ(static_cast<worldtest::RecordingTutorial*>(ui->tutorialPanel.get())->opened.back(), TutorialType::WolfAttackTutorial);
}

TEST_F(TimeControllerEventsTest, AnAlienHourPlaysOnceAndNotAgainAfterAReplay) {
    Build(6, {}, {{6, SpecialEvent::AlienInvasion, -1, 1}});
    Start();
    // Set after the start so that the hour is known and lies well ahead of the clock's 05:00.
    clock->hourForUFOSpawn = 14;
    RunToHour(13);
    EXPECT_TRUE(cutscenes->requests.empty());
    RunToHour(14);
    ASSERT_EQ(cutscenes->played, std::vector<SpecialEvent>{SpecialEvent::AlienInvasion});
    // The cutscene was requested within the hour itself, not at a later hour change.
    EXPECT_EQ(clock->hours, 14);
    RunFor(5, 0.05f);
    EXPECT_EQ(ufo->spawnAfterCutsceneCalls, 1);
    clock->SkipDay(true, clock->day);  // a replay of the same day
    // Moved to an hour that the replayed day crosses again before 16:00, so the unchanged request
    // count means the event is remembered as done for this day.
    clock->hourForUFOSpawn = 6;
    RunToHour(16);
    EXPECT_EQ(cutscenes->requests.size(), 1u);
}

TEST_F(TimeControllerEventsTest, AMorningEventWhoseWaitEndsAtNightDoesNotPlay) {
    Build(3, {}, {{3, SpecialEvent::DinoKidCaveAppear_1, -1, 0}});
    Start();  // 05:00 of day 3: the cave's 3 s wait begins
    // One second into the 3 s wait. The jump to night leaves 2 s of it, and the 5 s that follow
    // would be enough for the cutscene if the phase were not checked when the wait ends.
    RunFor(1, 0.05f);
    clock->SkipToNightTime();
    RunFor(5, 0.05f);
    EXPECT_TRUE(cutscenes->requests.empty());

    // The wait that came to nothing did not use up the event: back in the morning of day 3 it is
    // scheduled afresh and plays after its 3 s.
    clock->SkipDay(true, 3);  // the next morning phase schedules it again
    RunFor(5, 0.05f);
    EXPECT_EQ(cutscenes->played, std::vector<SpecialEvent>{SpecialEvent::DinoKidCaveAppear_1});
}

// Waits are scaled and freeze with the cutscene; only the cultists' 3 s after their cutscene
// block in running time.
TEST_F(TimeControllerEventsTest, ANightEventAskedForWhileCultistsAreComingIsLost) {
    // The wolf has waited 1 s when the cultists' cutscene begins. Its remaining 2 s freeze during
    // that cutscene and run out 2 s after it, while the cultists block for 3 s after it. The
    // wolf's request therefore comes about 1 s too early and is refused.
    Build(5, {}, {{5, SpecialEvent::TheWolfStartToHunt, -1, 0}});
    Start();
    RunToHour(19);
    RunFor(1, 0.05f);
    cutscenes->PlayCutscene(SpecialEvent::CultistAttack, 2);
    RunFor(10, 0.05f);
    EXPECT_EQ(cutscenes->played, std::vector<SpecialEvent>{SpecialEvent::CultistAttack});
    // Both calls were made, but just the first was played, so the wolf was asked for and dropped,
    // not put in a queue.
    ASSERT_EQ(cutscenes->requests.size(), 2u);
    EXPECT_EQ(cutscenes->requests[1].first, SpecialEvent::TheWolfStartToHunt);
    EXPECT_EQ(cultists->spawnedPacks, std::vector<int>{2});
    EXPECT_TRUE(static_cast<worldtest::RecordingTutorial*>(ui->tutorialPanel.get())->opened.empty()) << "the wolf's cutscene never ran";
    // The block ends once the pack has been spawned, so cutscenes can be started again.
    EXPECT_FALSE(cutscenes->blockingTheNextCutsceneCall);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
