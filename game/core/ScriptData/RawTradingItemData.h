/*
 * Holds the RawTradingItem rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawTradingItem.h"

class RawTradingItemData {
public:
    std::vector<RawTradingItem> rawTradingItems;
};
