#pragma once
// Held and never read.
#include <vector>

#include "game/core/Data/Raw/RawAIPet.h"

class RawAIPetData {
public:
    std::vector<RawAIPet> rawAIPets;
};
