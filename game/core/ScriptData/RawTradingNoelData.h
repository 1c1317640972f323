#pragma once
// The authored Christmas trade table.
#include <vector>

#include "game/core/Data/Raw/RawTradingNoel.h"

class RawTradingNoelData {
public:
    std::vector<RawTradingNoel> rawTradingNoels;
};
