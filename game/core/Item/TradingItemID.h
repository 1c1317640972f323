#pragma once
// Materials that are traded, extracted or spent in crafting; `None` comes first.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_TRADING_ITEM_ID_MEMBERS(X)                                                         \
    X(None, 0) X(Bolt, 1) X(SheetMetal, 2) X(BrokenFan, 3) X(BrokenRadio, 4) X(BrokenEngine, 5) \
    X(Bunny_Foot, 6) X(Pig_Tail, 7) X(Wolf_Pelt, 8) X(AlphaWolf_Pelt, 9) X(Bear_Pelt, 10)       \
    X(Cultist_Gem, 11) X(Christmast_Ball, 12)

GAME_ENUM(TradingItemID, std::uint8_t, GAME_TRADING_ITEM_ID_MEMBERS);

#undef GAME_TRADING_ITEM_ID_MEMBERS
