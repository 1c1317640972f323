#pragma once
#include <vector>

#include "game/core/Data/Raw/RawBag.h"
#include "game/core/Item/GlobalItemID.h"

class RawBagData {
public:
    std::vector<RawBag> rawBags;

    // The first row of that key in table order; null when there is none.
    const RawBag* GetBagData(GlobalItemID bagID) const;
};
