#pragma once
// One material of the price of an ammunition-crate purchase.
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/ScriptData/AmmoType.h"

struct RawAmmoCrate {
    ::AmmoType productID{};   // the ammunition bought
    ::ItemType matType{};
    ::GlobalItemID matID{};   // a material paid
    int Qty = 0;              // amount of that material
    int AmmoPack = 0;         // rounds per purchase; read from the kind's first row
};
