/*
 * Carries one weather type with its start and end hours, stored as given: an end hour below the
 * start hour arrives unchanged.
 */
#pragma once
// The day's weather plan for the clock.
#include "packages/core/EventManager/GameEvent.h"
#include "game/core/ScriptData/WeatherType.h"

struct WeatherDataUpdate : Ostrel::Core::GameEvent {
    WeatherType weatherType = {};
    float weatherStartHour = 0.0f;
    float weatherEndHour = 0.0f;

    WeatherDataUpdate(WeatherType weather,
                      float startHour,
                      float endHour)
        : weatherType(weather),
          weatherStartHour(startHour),
          weatherEndHour(endHour) {}
};
