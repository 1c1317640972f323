#pragma once
// One entry of the inventory's lists: a stack, a weapon or a construction.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"

namespace Tarnwick {

struct InventoryItem {
    ::ItemType itemType = ::ItemType::Weapon;
    GlobalItemID itemID = GlobalItemID::Axe_1;
    std::int32_t number = 0;
};

ENGINE_JSON_RECORD(InventoryItem, itemType, itemID, number)

}  // namespace Tarnwick
