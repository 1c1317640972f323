/*
 * Gives the weather type that belongs to one numbered day.
 */
#pragma once
#include "game/core/ScriptData/WeatherType.h"

struct RawDayWeather {
    int Day = 0;
    ::WeatherType WeatherType{};
};
