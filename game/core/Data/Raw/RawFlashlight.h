/*
 * Describes one flashlight by its id, name and battery energy.
 */
#pragma once
#include <string>

#include "game/core/Item/FlashLightID.h"

struct RawFlashlight {
    ::FlashLightID FlashlightID{};
    std::string Name;
    int Energy = 0;                  // battery energy
};
