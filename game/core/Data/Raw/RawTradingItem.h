#pragma once
#include "game/core/Item/TradingItemID.h"

struct RawTradingItem {
    ::TradingItemID TradingItemID{};
    bool CanExtract = false;
    ::TradingItemID ExtractProduct{};   // what the bench extracts from it
    int Qty = 0;                        // how many
};
