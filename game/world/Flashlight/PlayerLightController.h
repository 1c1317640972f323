#pragma once
// The player's own light. Only the campfire-proximity flag so far.
#include "engine/core/Component.h"

class PlayerLightController : public engine::Component {
public:
    bool isNearCampfire = false;
};
