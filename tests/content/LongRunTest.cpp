// Sixty-one days of the shipped game from the loading scene: every kind of day, its weather and
// its special event, without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/Event/WeatherChange.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/CutsceneAssistant.h"
#include "game/core/Others/WeatherEffectController.h"
#include "game/creatures/Alien/AlienGroupController.h"
#include "game/creatures/Alien/UFOSpawnController.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using Ostrel::Core::EventManager;
using Tarnwick::GameController;

struct DayLog {
    struct Spell {
        int day;
        WeatherType type;
        bool ended = false;
    };
    std::vector<Spell> spells;
    std::vector<std::string> faults;
    std::vector<int> days;
    void OnWeather(WeatherChange& e) {
        auto* hub = GameController::Instance();
        int day = hub && hub->_timeController ? hub->_timeController->day : -1;
        if (e.weatherStatus) {
            spells.push_back({day, e.weatherType});
            return;
        }
        if (spells.empty() || spells.back().ended) {
            faults.push_back("day " + std::to_string(day) + ": an end without a spell");
        } else if (spells.back().type != e.weatherType || spells.back().day != day) {
            faults.push_back("day " + std::to_string(day) + ": " + ToString(spells.back().type) + " of day " +
                             std::to_string(spells.back().day) + " ended as " + ToString(e.weatherType));
        }
        if (!spells.empty()) spells.back().ended = true;
    }
    void OnDay(UpdateDay& e) {
        days.push_back(e.day);
        auto* hub = GameController::Instance();
        auto* weather = hub ? hub->_weatherEffectController.get() : nullptr;
        if (weather && (weather->weatherEffectIsPlaying || weather->ThunderStrikeRunning()))
            faults.push_back("day " + std::to_string(e.day) + " began with a weather effect or strikes left on");
        if (engine::Time::timeScale() != 1)
            faults.push_back("day " + std::to_string(e.day) + " began with time scale " +
                             std::to_string(engine::Time::timeScale()));
    }
};

class LongRunTest : public testsupport::GameSceneFixture, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    LongRunTest() {
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
        // Nobody is there to close the tutorials.
        PanelRegistry::SetAutoClose(true);
        // The game stands still while an advertisement shows: short ones keep the run short.
        engine::AdMediationSdk::settings().showSeconds = 0.25;
        EventManager::Instance().AddListener<WeatherChange>(&log, &DayLog::OnWeather);
        EventManager::Instance().AddListener<UpdateDay>(&log, &DayLog::OnDay);
    }
    ~LongRunTest() override {
        EventManager::Instance().RemoveListener<WeatherChange>(&log, &DayLog::OnWeather);
        EventManager::Instance().RemoveListener<UpdateDay>(&log, &DayLog::OnDay);
        PanelRegistry::SetAutoClose(false);
    }
    DayLog log;
};

TEST_P(LongRunTest, SixtyOneDaysRunEveryWeatherAndEveryEvent) {
    engine::Random::InitState(GetParam());
    // One physics step per frame: nobody moves, and the run must stay short.
    engine::Time::SetFixedDeltaTime(0.25f);
    ASSERT_TRUE(StartGame(25, 0));
    engine::Debug::SetLogEnabled(true);  // the game manager switched it off; errors must be seen
    logs.Clear();
    Hollowmere::TimeController* clock = hub->_timeController.get();
    Hollowmere::CutsceneController* cutscenes = hub->_cutsceneController.get();
    UIMainManager* ui = UIMainManager::Instance();
    ASSERT_TRUE(clock && cutscenes);

    std::vector<std::string> played;  // cutscene objects, in the order they showed
    engine::GameObject* showing = nullptr;
    UFOSpawnController* ufo = hub->_ufoSpawnController.get();
    ASSERT_TRUE(ufo && !ufo->alienGroups.empty());
    std::map<int, std::set<int>> groupsByDay;  // the saucer groups seen on each day
    while (clock->day < 61 || clock->hours < 23) {
        Step(1, 0.25f);
        for (const auto& g : ufo->alienGroups)
            if (g && g->gameObject()->activeSelf()) groupsByDay[clock->day].insert(g->groupID);
        engine::GameObject* now = cutscenes->tempCutsceneRef && cutscenes->tempCutsceneRef->gameObject()->activeSelf()
                                      ? cutscenes->tempCutsceneRef->gameObject()
                                      : nullptr;
        if (now && now != showing) played.push_back(now->name());
        showing = now;
        ASSERT_LT(engine::Time::time(), 9500.0) << "the clock stalled on day " << clock->day;
        // A pause nobody ends (time scale 0) stops the scaled clock too.
        ASSERT_LT(engine::Time::unscaledTime(), 10500.0)
            << "paused on day " << clock->day << " at " << clock->hours << "h, time scale " << engine::Time::timeScale()
            << ", tutorial shown " << (ui && ui->tutorialPanel && ui->tutorialPanel->IsVisible()) << ", popup "
            << (ui && ui->IsAnyPopupActive());
    }
    RunFor(5, 0.25f);

    for (const auto& f : log.faults) ADD_FAILURE() << f;
    ASSERT_FALSE(log.spells.empty());
    for (const auto& s : log.spells)
        EXPECT_TRUE(s.ended || s.day == 61) << ToString(s.type) << " of day " << s.day << " never ended";
    std::set<WeatherType> kinds;
    for (const auto& s : log.spells) kinds.insert(s.type);
    EXPECT_EQ(kinds, (std::set<WeatherType>{WeatherType::Rainy, WeatherType::Snowy, WeatherType::Stormy}));
    EXPECT_EQ(log.days.back(), 61);

    // Every special event's cutscene, both cultist ones among them, each on its day.
    std::map<std::string, int> counts;
    for (const auto& name : played) ++counts[name];
    const std::map<std::string, int> expected = {
        {"Cutscene_DinoCave", 1},   {"Cutscene_KrakenCave", 1}, {"Cutscene_SquidCave", 1}, {"Cutscene_KoalaCave", 1},
        {"Cutscene_Wolf", 5},       {"Cutscene_Cultist_1", 6},  {"Cutscene_Cultist_2", 3}, {"Cutscene_Alien", 4}};
    EXPECT_EQ(counts, expected);
    // The packs came from the pack manager's own list, no cultist of it tied to a zone, and no
    // kind listed more often than its largest pack row asks for.
    ASSERT_TRUE(hub->_cultistPackManager);
    std::map<EnemyID, int> listed;
    for (const auto& ref : hub->_cultistPackManager->_allCultists) {
        ASSERT_TRUE(ref);
        EXPECT_FALSE(ref->guardZone) << ref->gameObject()->name();
        ++listed[ref->enemyID];
    }
    EXPECT_FALSE(listed.empty());
    for (const auto& [id, most] : std::map<EnemyID, int>{
             {EnemyID::Spear_Cultist, 5}, {EnemyID::Crossbow_Cultist, 4}, {EnemyID::Giant_Cultist, 2}})
        EXPECT_LE(listed[id], most) << ToString(id);
    EXPECT_EQ(listed.size(), 3u);
    // Each saucer group shows from its invasion day through the tenth day after, and only then.
    std::map<int, std::set<int>> expectedGroups;
    for (const RawDaySpecialEvent& row : Tarnwick::GameManager::Instance()->data.rawDaySpecialEventData.rawDaySpecialEvents)
        if (row.SpecialEvent == SpecialEvent::AlienInvasion)
            for (int d = row.Day; d <= std::min(row.Day + 10, 61); ++d) expectedGroups[d].insert(row.AlienShipId);
    EXPECT_EQ(groupsByDay, expectedGroups);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(cutscenes->blockingTheNextCutsceneCall);
    EXPECT_EQ(logs.Count(engine::LogType::Error), 0) << logs.All();
    EXPECT_FALSE(logs.Contains("no transition panel"));
}

INSTANTIATE_TEST_SUITE_P(TwoSeeds, LongRunTest, ::testing::Values(11u, 29u));

}  // namespace
