/*
 * Raises a new-day event through the event manager and checks what the controller publishes in
 * answer: a weather plan followed by a special event. The listener keeps the order of arrival and
 * the latest copy of both events. No frame is stepped between raising and checking, so the answer
 * has to arrive while the event is being raised.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/core/Controllers/InGameEventController.h"
#include "game/core/Event/SpecialEventUpdate.h"
#include "game/core/Event/WeatherDataUpdate.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/core/EventsFixture.h"

namespace {

using Hollowmere::InGameEventController;
using Ostrel::Core::EventManager;

struct PlanListener {
    std::vector<std::string> order;
    // Both hours start at -1, a value no plan uses, so the zero hours expected on a clear day must
    // come from a received event.
    WeatherDataUpdate weather{WeatherType::Clear, -1, -1};
    SpecialEventUpdate special{SpecialEvent::None, 0};
    void OnWeather(WeatherDataUpdate& e) {
        order.push_back("weather");
        // Copied, so the tests can read the plan after the raise has returned.
        weather = e;
    }
    void OnSpecial(SpecialEventUpdate& e) {
        order.push_back("special");
        special = e;
    }
};

class InGameEventControllerTest : public eventstest::EventsTest {
protected:
    InGameEventControllerTest() {
        // Days without a row are part of the test: day 1 appears in neither table, day 2 has
        // weather alone, day 4 has an event alone and day 7 has both.
        gm->data.rawDayWeatherData.rawDayWeathers = {{2, WeatherType::Rainy}, {7, WeatherType::Stormy}};
        gm->data.rawDaySpecialEventData.rawDaySpecialEvents = {{4, SpecialEvent::CultistAttack, 3, 0},
                                                               {7, SpecialEvent::AlienInvasion, -1, 2}};
        controller = engine::GameObject::Create("InGameEventController")->AddComponent<InGameEventController>();
        EventManager::Instance().AddListener<WeatherDataUpdate>(&listener, &PlanListener::OnWeather);
        EventManager::Instance().AddListener<SpecialEventUpdate>(&listener, &PlanListener::OnSpecial);
    }
    ~InGameEventControllerTest() override {
        // The fixture's listener is known to the global event manager by address and must be
        // removed before it is destroyed.
        EventManager::Instance().RemoveListener<WeatherDataUpdate>(&listener, &PlanListener::OnWeather);
        EventManager::Instance().RemoveListener<SpecialEventUpdate>(&listener, &PlanListener::OnSpecial);
    }
    void NewDay(int day) {
        NewDayDatasUpdate e(day);
        EventManager::Instance().Raise(e);
    }
    InGameEventController* controller = nullptr;
    PlanListener listener;
};

TEST_F(InGameEventControllerTest, ADayRaisesTheWeatherPlanThenTheSpecialEvent) {
    const struct {
        int day;
        WeatherType weather;
        SpecialEvent special;
        int pack;
    } cases[] = {{1, WeatherType::Clear, SpecialEvent::None, -1},
                 {2, WeatherType::Rainy, SpecialEvent::None, -1},
                 {4, WeatherType::Clear, SpecialEvent::CultistAttack, 3},
                 {7, WeatherType::Stormy, SpecialEvent::AlienInvasion, -1}};
    for (const auto& c : cases) {
        // The order list grows with each event, so it is emptied per day to keep the comparison at
        // exactly two entries.
        listener.order.clear();
        NewDay(c.day);
        EXPECT_EQ(listener.order, (std::vector<std::string>{"weather", "special"})) << c.day;
        EXPECT_EQ(listener.weather.weatherType, c.weather) << c.day;
        EXPECT_EQ(listener.special.specialEventType, c.special) << c.day;
        EXPECT_EQ(listener.special.cultistPackId, c.pack) << c.day;
        // Hours are checked on clear days alone, where both must be 0; on the other days they are
        // drawn at random and have a test of their own.
        if (c.weather == WeatherType::Clear) {
            EXPECT_EQ(listener.weather.weatherStartHour, 0) << c.day;
            EXPECT_EQ(listener.weather.weatherEndHour, 0) << c.day;
        }
    }
}

TEST_F(InGameEventControllerTest, SeededPlansStartFrom5To17AndLast3Or4Hours) {
    std::set<int> starts, lengths;
    // Two fixed seeds with 200 plans each give 400 repeatable draws, enough here for the whole
    // range to be seen.
    for (std::uint32_t seed : {1u, 2u}) {
        engine::Random::InitState(seed);
        for (int i = 0; i < 200; ++i) {
            NewDay(2);
            int start = static_cast<int>(listener.weather.weatherStartHour);
            int length = static_cast<int>(listener.weather.weatherEndHour) - start;
            // The hours are floats. Converting to int and back gives the same value just for whole
            // hours, so a start of 5.5 would fail against 5.
            EXPECT_EQ(listener.weather.weatherStartHour, static_cast<float>(start)) << "whole hours";
            EXPECT_GE(start, 5);
            EXPECT_LE(start, 17);
            EXPECT_TRUE(length == 3 || length == 4) << length;
            starts.insert(start);
            lengths.insert(length);
        }
    }
    // From 5 to 17 inclusive there are 13 values. With the longest duration of 4, the latest end
    // is 17 + 4 = 21.
    EXPECT_EQ(starts.size(), 13u) << "every start hour from 5 to 17 occurs";
    EXPECT_TRUE(starts.count(5) && starts.count(17));
    EXPECT_EQ(lengths, (std::set<int>{3, 4}));
}

TEST_F(InGameEventControllerTest, ADisabledControllerChoosesNothing) {
    // Disabled after it was created, so an empty list shows that neither event is raised, not even
    // a clear plan.
    controller->SetEnabled(false);
    NewDay(2);
    EXPECT_TRUE(listener.order.empty());
}

}  // namespace
