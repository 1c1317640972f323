/*
 * Tells whether a trading item can be extracted, and into what.
 */
#pragma once
#include "game/core/Item/TradingItemID.h"

struct RawMaterial {
    ::TradingItemID TradingItemID{};
    bool CanExtract = false;
    ::TradingItemID ExtractProduct{};
};
