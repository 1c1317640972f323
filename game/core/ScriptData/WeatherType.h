#pragma once
// A day's weather; there is no member 0.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_WEATHER_TYPE_MEMBERS(X)                 \
    X(Clear, 1) X(Rainy, 2) X(Snowy, 3) X(Stormy, 4)

GAME_ENUM(WeatherType, std::uint8_t, GAME_WEATHER_TYPE_MEMBERS);

#undef GAME_WEATHER_TYPE_MEMBERS
