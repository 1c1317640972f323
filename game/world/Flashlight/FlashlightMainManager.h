#pragma once
// Flashlight batteries. Start-up part only.
#include "engine/core/Component.h"
#include "game/core/Item/FlashLightID.h"

class FlashlightMainManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;

    // Used by the body models when a flashlight enters or leaves the hand; recording until the
    // lights exist.
    virtual void FlashlightTurnOff() { ++turnOffCalls; }
    virtual void RechargeBattery(bool on) { recharging = on; }
    virtual void EquipFlashlight(FlashLightID id) { equipped = id; }
    virtual void SetInfo() { ++setInfoCalls; }
    // A flashlight's battery and its maximum; -1 without a battery record.
    virtual int GetBattery_byID(FlashLightID id) const {
        (void)id;
        return -1;
    }
    virtual int GetMaxBattery_byID(FlashLightID id) const {
        (void)id;
        return -1;
    }
    int turnOffCalls = 0;
    int setInfoCalls = 0;
    bool recharging = false;
    FlashLightID equipped{};
};
