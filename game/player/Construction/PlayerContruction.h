#pragma once
// Placement of constructions. Start-up part only.
#include "engine/core/Component.h"

class PlayerContruction : public engine::Component {
public:
    virtual void SetInfor() { ++SetInforCalls; }
    int SetInforCalls = 0;

    // Read and called by the head-up display (placement's own work replaces these stand-ins).
    bool isHoldingContruction = false;
    virtual void PutContructionOnGround() { ++putDownCalls; }
    int putDownCalls = 0;
};

