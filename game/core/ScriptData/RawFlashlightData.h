/*
 * Holds the RawFlashlight rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawFlashlight.h"

class RawFlashlightData {
public:
    std::vector<RawFlashlight> rawFlashlights;
};
