/*
 * Holds the RawLvBuff rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawLvBuff.h"

class RawLvBuffData {
public:
    std::vector<RawLvBuff> rawLvBuffs;
};
