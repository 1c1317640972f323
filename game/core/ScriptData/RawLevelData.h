/*
 * Holds the RawLevel rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawLevel.h"

class RawLevelData {
public:
    std::vector<RawLevel> rawLevels;
};
