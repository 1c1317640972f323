#pragma once
// A weather spell starts (true) or ends (false).
#include "packages/core/EventManager/GameEvent.h"
#include "game/core/ScriptData/WeatherType.h"

struct WeatherChange : Ostrel::Core::GameEvent {
    bool weatherStatus = false;
    WeatherType weatherType = {};

    WeatherChange(WeatherType weatherToUse,
                  bool newStatus)
        : weatherStatus(newStatus),
          weatherType(weatherToUse) {}
};
