#pragma once
// Placement of constructions. Start-up and quick-bar parts only; the ghost calls are recorded.
#include "engine/core/Component.h"
#include "game/core/Item/ProductID.h"

class PlayerContruction : public engine::Component {
public:
    virtual void SetInfor() { ++SetInforCalls; }
    int SetInforCalls = 0;

    // Read and called by the head-up display (placement's own work replaces these stand-ins).
    virtual void PutContructionOnGround() { ++putDownCalls; }
    int putDownCalls = 0;

    bool isHoldingContruction = false;
    // Shows the ghost of the construction.
    virtual void ActiveContruction(ProductID id) {
        isHoldingContruction = true;
        activeContruction = id;
        ++activeCalls;
    }
    virtual void DeactiveContruction() {
        isHoldingContruction = false;
        ++deactiveCalls;
    }
    ProductID activeContruction = ProductID::None;
    int activeCalls = 0;
    int deactiveCalls = 0;
};
