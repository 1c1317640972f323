/*
 * Turns each NewDayDatasUpdate into a weather plan and a special event for that day. StartUpdating
 * looks both up by day number, keeps them in the fields, and the two Update methods raise those
 * fields as events. Weather and special event fall back separately, so a day may have one without
 * the other.
 */
#include "game/core/Controllers/InGameEventController.h"

#include "engine/core/Random.h"
#include "game/core/Event/SpecialEventUpdate.h"
#include "game/core/Event/WeatherDataUpdate.h"
#include "game/core/Managers/GameManager.h"
#include "packages/core/EventManager/EventManager.h"

namespace Hollowmere {

// Must match the removal in OnDisable, so a disabled controller no longer reacts to new days.
void InGameEventController::OnEnable() {
    Ostrel::Core::EventManager::Instance().AddListener<NewDayDatasUpdate>(this, &InGameEventController::StartUpdating);
}

void InGameEventController::OnDisable() {
    Ostrel::Core::EventManager::Instance().RemoveListener<NewDayDatasUpdate>(this, &InGameEventController::StartUpdating);
}

void InGameEventController::StartUpdating(NewDayDatasUpdate& e) {
    const int d = e.currentDay;
    auto* gm = Tarnwick::GameManager::Instance();
    const RawDayWeather* weather = gm ? gm->GetWeatherData(d) : nullptr;
    if (weather) {
        weatherType = weather->WeatherType;
        // Integer ranges leave out their maximum: a start from 5 to 17, a length of 3 or 4 hours.
        weatherStartHour = static_cast<float>(engine::Random::Range(5, 18));
        // The latest case, 17 plus 4, ends at 21, so a window never crosses midnight.
        weatherEndHour = weatherStartHour + static_cast<float>(engine::Random::Range(3, 5));
    } else {
        weatherType = WeatherType::Clear;
        weatherStartHour = 0;
        // Start and end are equal, which leaves a window of no length.
        weatherEndHour = 0;
    }
    const RawDaySpecialEvent* special = gm ? gm->GetDaySpecialEvent(d) : nullptr;
    if (special) {
        specialEvent = special->SpecialEvent;
        cultistPackId = special->CultistPackId;
    } else {
        specialEvent = SpecialEvent::None;
        cultistPackId = -1;
    }
    UpdateWeather();
    UpdateSpecialEvent();
}

// Sends the stored plan; calling it again rolls nothing new.
void InGameEventController::UpdateWeather() {
    WeatherDataUpdate e(weatherType, weatherStartHour, weatherEndHour);
    Ostrel::Core::EventManager::Instance().Raise(e);
}

void InGameEventController::UpdateSpecialEvent() {
    SpecialEventUpdate e(specialEvent, cultistPackId);
    Ostrel::Core::EventManager::Instance().Raise(e);
}

}  // namespace Hollowmere
