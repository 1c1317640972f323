/*
 * Holds the RawContruction rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawContruction.h"

class RawContructionData {
public:
    std::vector<RawContruction> rawContructions;
};
