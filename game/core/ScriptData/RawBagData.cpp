/*
 * Finds a bag row by linear scan; the pointer leads into rawBags.
 */
#include "game/core/ScriptData/RawBagData.h"

const RawBag* RawBagData::GetBagData(GlobalItemID bagID) const {
    for (const auto& row : rawBags)
        if (row.BagID == bagID) return &row;
    return nullptr;
}
