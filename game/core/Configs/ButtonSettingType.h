/*
 * Declares a one-byte enum from a macro list that pairs each name with its explicit number, and
 * drops the macro afterwards.
 */
#pragma once
// Button sprites.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_BUTTON_SETTING_TYPE_MEMBERS(X)                                                 \
    X(None, 0) X(Gray, 1) X(Gray_two, 2) X(Green, 3) X(Green_two, 4) X(Yellow, 5) X(Red, 6) \
    X(SettingOn, 7) X(SettingOff, 8) X(Yellow_two, 9)

GAME_ENUM(ButtonSettingType, std::uint8_t, GAME_BUTTON_SETTING_TYPE_MEMBERS);

#undef GAME_BUTTON_SETTING_TYPE_MEMBERS
