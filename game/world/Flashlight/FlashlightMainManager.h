#pragma once
// Flashlight batteries. Start-up part only.
#include "engine/core/Component.h"

class FlashlightMainManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;

    // The held flashlight refills (true) or stops refilling.
    virtual void RechargeBattery(bool status) { recharging = status; }
    bool recharging = false;
};

