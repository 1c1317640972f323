/*
 * A world item that hands its respawner an id and pose when taken.
 */
#pragma once
#include "game/core/Item/Item.h"
#include "game/core/Item/TradingItemID.h"

class TradingItem : public Item {
public:
    TradingItemID tradingItemID = TradingItemID::None;

    void OnDisable() override;
    void UseItem() override {}
};
