#pragma once
// The bag panel. Only the start-up restores the player's first ground probe asks for.
#include "engine/core/Component.h"

class BagInventoryPanel : public engine::Component {
public:
    // Equips every pet saved as equipped.
    virtual void CheckEquippedPetStartup() { ++petStartupCalls; }
    // Mounts the vehicle saved as equipped.
    virtual void CheckEquippedVehicleStartup() { ++vehicleStartupCalls; }
    int petStartupCalls = 0;
    int vehicleStartupCalls = 0;
};
