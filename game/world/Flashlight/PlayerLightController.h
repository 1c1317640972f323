#pragma once
// The player's own light. The campfire-proximity flag and the forced status the torches ask for.
#include "engine/core/Component.h"

class PlayerLightController : public engine::Component {
public:
    bool isNearCampfire = false;
    // Switches the player's light on or off whatever the hour.
    virtual void ForceChangePlayerLightStatus(bool status) { (void)status; }
};
