/*
 * Holds the RawTree rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawTree.h"

class RawTreeData {
public:
    std::vector<RawTree> rawTrees;
};
