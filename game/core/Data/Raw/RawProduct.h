#pragma once
#include <string>

#include "game/core/Item/ProductID.h"
#include "game/core/ScriptData/ProductCategory.h"

struct RawProduct {
    ::ProductID productID{};
    int craftLevel = 0;                    // bench level that offers it, 1 to 5
    std::string ProductName;
    ::ProductCategory ProductCategory{};
};
