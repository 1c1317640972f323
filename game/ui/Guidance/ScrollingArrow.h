#pragma once
// The guide arrow drawn from the player to a target. Shown and hidden by its object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class ScrollingArrow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
};
