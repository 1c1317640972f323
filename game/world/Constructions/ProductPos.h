#pragma once
#include "engine/math/Vector3.h"
#include "game/core/Item/ProductID.h"

// One construction standing on the map.
struct ProductPos {
    ::ProductID productID = ::ProductID::None;
    engine::Vector3 pos;
    float rotY = 0.0f;  // degrees, 0 to under 360
};

// How many of a construction product were crafted and not used up.
struct ProductMaxQuantity {
    ::ProductID productID = ::ProductID::None;
    int amount = 0;
};
