#pragma once
#include <vector>

#include "game/core/Data/Raw/RawOutfit.h"
#include "game/core/ScriptData/CharacterType.h"

class RawOutfitData {
public:
    std::vector<RawOutfit> rawOutfits;

    // The first row of that key in table order; null when there is none.
    const RawOutfit* GetOutfitData(CharacterType type) const;
};
