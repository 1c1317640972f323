/*
 * Holds the RawProduct rows as a plain list, without a lookup.
 */
#pragma once
#include <vector>

#include "game/core/Data/Raw/RawProduct.h"

class RawProductData {
public:
    std::vector<RawProduct> rawProducts;
};
