#pragma once
// Chooses each day's weather plan and special event when the clock sets the day, and announces
// them to the clock.
#include "engine/core/Component.h"
#include "game/core/Event/NewDayDatasUpdate.h"
#include "game/core/ScriptData/SpecialEvent.h"
#include "game/core/ScriptData/WeatherType.h"

namespace Hollowmere {

class InGameEventController : public engine::Component {
public:
    WeatherType weatherType = WeatherType::Clear;
    float weatherStartHour = 0;
    float weatherEndHour = 0;
    SpecialEvent specialEvent = SpecialEvent::None;
    int cultistPackId = -1;

    void OnEnable() override;
    void OnDisable() override;

    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;

    void StartUpdating(NewDayDatasUpdate& e);
    void UpdateWeather();
    void UpdateSpecialEvent();
};

}  // namespace Hollowmere
