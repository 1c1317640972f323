/*
 * Holds the RawEnemy rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawEnemy.h"

class RawEnemyData {
public:
    std::vector<RawEnemy> rawEnemys;
};
