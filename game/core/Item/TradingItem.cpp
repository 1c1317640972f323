#include "game/core/Item/TradingItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Item/IdConverter.h"
#include "game/world/ItemRespawner/ItemRespawner.h"

void TradingItem::OnDisable() {
    // As for fuel: only a trading item that was itself switched off was taken.
    if (itemRespawner && DisabledOnItsOwn())
        itemRespawner->ReportItemForRespawn(IdConverter::ToGlobalID(tradingItemID), transform()->position(),
                                            transform()->rotation());
}
