#pragma once
// The batteries of the flashlights for the run (never saved: every run starts full), the drain
// while the equipped one shines, its recharge by the fire or a torch, and the head-up display.
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/Item/FlashLightID.h"

class FlashlightMainManager : public engine::Component {
public:
    struct FlashlightTrackingData {
        FlashLightID _flashLightID{};
        int flashlightMaxBattery = 0;
        int flashlightCurrentBattery = 0;
    };

    std::vector<FlashLightID> flashlightsToTrack;
    bool flashlightCurrentStatus = false;
    std::vector<FlashlightTrackingData> createdFlashlightData;
    // Points into createdFlashlightData, which only Init rebuilds; null before the first equip.
    FlashlightTrackingData* currentlyActiveFlashlightData = nullptr;
    engine::Coroutine batteryDrainCoroutine;
    engine::Coroutine batteryRechargeCoroutine;

    virtual void Init();
    virtual void EquipFlashlight(FlashLightID id);
    virtual void SetInfo();
    virtual void FlashlightTurnOn();
    virtual void FlashlightTurnOff();
    virtual void RechargeBattery(bool activate);

    bool GetFlashlightStatus() const { return flashlightCurrentStatus; }
    int GetBattery() const { return currentBattery(); }
    int GetMaxBattery() const { return maxBattery(); }
    // A flashlight's battery and its maximum; -1 without a battery record.
    virtual int GetBattery_byID(FlashLightID id) const;
    virtual int GetMaxBattery_byID(FlashLightID id) const;

    // Of the equipped flashlight; 0 without one.
    int maxBattery() const;
    int currentBattery() const;
    void SetCurrentBattery(int value);
    int recoveryRate() const { return maxBattery() * 4 / 100; }

private:
    const FlashlightTrackingData* Find(FlashLightID id) const;
    engine::Routine BatteryDrain();
    engine::Routine BatteryRecharge();
    void StopDrain();
};
