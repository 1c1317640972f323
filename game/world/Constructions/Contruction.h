#pragma once
// Marks a construction object with its product; nothing reads it.
#include "engine/core/Component.h"
#include "game/core/Item/ProductID.h"

class Contruction : public engine::Component {
public:
    ProductID productID = ProductID::None;
};
