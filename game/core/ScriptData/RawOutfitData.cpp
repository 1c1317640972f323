/*
 * Finds an outfit row by linear scan; the pointer leads into rawOutfits.
 */
#include "game/core/ScriptData/RawOutfitData.h"

const RawOutfit* RawOutfitData::GetOutfitData(CharacterType type) const {
    for (const auto& row : rawOutfits)
        if (row.CharacterType == type) return &row;
    return nullptr;
}
