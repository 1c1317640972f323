// The clock's weather window, alien hour and special-event starts.
#include "engine/core/Random.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Event/SpecialEventUpdate.h"
#include "game/core/Event/WeatherChange.h"
#include "game/core/Event/WeatherDataUpdate.h"
#include "packages/core/EventManager/EventManager.h"

namespace Hollowmere {

namespace {
// Gives null when there is no hub, so both callers test the result before playing a cutscene.
CutsceneController* Cutscenes() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->_cutsceneController.get() : nullptr;
}
bool IsCaveEvent(SpecialEvent e) {
    return e == SpecialEvent::DinoKidCaveAppear_1 || e == SpecialEvent::KrakenKidCaveAppear_2 ||
           e == SpecialEvent::SquidKidCaveAppear_3 || e == SpecialEvent::KoalaKidCaveAppear_4;
}
}  // namespace

void TimeController::UpdateDayWeather(WeatherDataUpdate& e) {
    // Only stores the plan; nothing is announced until ProcessWeatherWindow compares the hour with
    // these bounds.
    currentWeather = e.weatherType;
    weatherStartTimeHour = e.weatherStartHour;
    weatherEndTimeHour = e.weatherEndHour;
}

void TimeController::UpdateDayEvents(SpecialEventUpdate& e) {
    currentSpecialEvent = e.specialEventType;
    cultistPack = e.cultistPackId;
    // An integer range leaves out its maximum: hours 0 to 23.
    if (currentSpecialEvent == SpecialEvent::AlienInvasion)
        hourForUFOSpawn = static_cast<float>(engine::Random::Range(0, 24));
}

// Raises a spell's start and its end on separate calls. With a window of 8 to 12, the first call
// at hour 8 or later raises the start, and a later call at hour 12 or more raises the end.
void TimeController::ProcessWeatherWindow() {
    if (skipWeatherChangeTillNextDay || currentWeather == WeatherType::Clear) return;
    if (weatherIsActive && hours >= weatherEndTimeHour) {
        // Without this flag the next call would start the spell again, since hour 13 is still past
        // a start hour of 8. Both flags change before the event is raised, so listeners see the
        // new state.
        skipWeatherChangeTillNextDay = true;
        weatherIsActive = false;
        WeatherChange end(currentWeather, false);
        Ostrel::Core::EventManager::Instance().Raise(end);
    } else if (!weatherIsActive && hours >= weatherStartTimeHour) {
        weatherIsActive = true;
        WeatherChange start(currentWeather, true);
        Ostrel::Core::EventManager::Instance().Raise(start);
    }
}

void TimeController::ProcessAlienHour() {
    // A drawn hour that has already gone by passes this test on the next call, and skipUFOSpawn
    // then stops a repeat at each later hour.
    if (currentSpecialEvent != SpecialEvent::AlienInvasion || skipUFOSpawn || hours < hourForUFOSpawn) return;
    if (CutsceneController* cutscenes = Cutscenes()) cutscenes->PlayCutscene(SpecialEvent::AlienInvasion, cultistPack);
    skipUFOSpawn = true;
}

// Cave events belong to the day phase, the wolf hunt and the cultist attack to the night. An alien
// invasion matches neither branch, because ProcessAlienHour starts it by the hour.
void TimeController::ProcessSpecialEvent(bool isDayTime) {
    const SpecialEvent e = currentSpecialEvent;
    if (isDayTime) {
        if (IsCaveEvent(e)) StartCoroutine(DelayedNightSpecialEvent(true, e, cultistPack));
    } else if (e == SpecialEvent::TheWolfStartToHunt || e == SpecialEvent::CultistAttack) {
        StartCoroutine(DelayedNightSpecialEvent(false, e, cultistPack));
    }
}

// The event and pack are taken by value, so a new day plan arriving during the wait does not
// change what is played.
engine::Routine TimeController::DelayedNightSpecialEvent(bool eventIsMorningOnly, SpecialEvent specialEvent,
                                                         int cultistPackId) {
    co_await engine::WaitForSeconds{3};
    const bool samePhase = eventIsMorningOnly ? !nightEventsStarted : nightEventsStarted;
    if (!samePhase) co_return;
    if (CutsceneController* cutscenes = Cutscenes()) cutscenes->PlayCutscene(specialEvent, cultistPackId);
}

}  // namespace Hollowmere
