#pragma once
// One entry of the inventory's lists: a stack, a weapon or a construction.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/Item/ProductID.h"

namespace Tarnwick {

struct InventoryItem {
    ::ItemType itemType = ::ItemType::Weapon;
    GlobalItemID itemID = GlobalItemID::Axe_1;
    std::int32_t number = 0;
};

ENGINE_JSON_RECORD(InventoryItem, itemType, itemID, number)

// A crafted-construction entry of the same family; nothing creates or reads it yet.
struct ContructionItem {
    ::ItemType itemType = ::ItemType::Weapon;
    ProductID productID = ProductID::Crafting_Bench_1;
    std::int32_t Qty = 0;
};

}  // namespace Tarnwick
