/*
 * Holds the RawDayWeather rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawDayWeather.h"

class RawDayWeatherData {
public:
    std::vector<RawDayWeather> rawDayWeathers;
};
