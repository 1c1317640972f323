#pragma once
// One material of a product's craft cost.
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/Item/ProductID.h"

struct RawRequiredMaterial {
    ::ProductID productID{};
    ::ItemType matType{};
    ::GlobalItemID matID{};
    int Qty = 0;
};
