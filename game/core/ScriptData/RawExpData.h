/*
 * Holds the RawExp rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawExp.h"

class RawExpData {
public:
    std::vector<RawExp> rawExps;
};
