/*
 * Keeps a charge record for each tracked flashlight and runs two coroutines that step once a
 * second on the equipped one: a drain while it shines and a recharge while that is switched on.
 * Init builds the records and has to come before any equipping, which only selects an existing
 * record. Both coroutines change the charge through SetCurrentBattery, which clamps it and
 * refreshes the display.
 */
#include "game/world/Flashlight/FlashlightMainManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Flashlight/Flashlight.h"

using Tarnwick::GameManager;

namespace {
Tarnwick::pThirdPersonController* Player() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}
InGamePanel* Hud() {
    auto* ui = UIMainManager::Instance();
    return ui ? ui->inGamePanel.get() : nullptr;
}
}  // namespace

void FlashlightMainManager::Init() {
    // Both coroutines stop and the active pointer is nulled before the records are cleared,
    // because all three reach into that vector.
    StopDrain();
    RechargeBattery(false);
    flashlightCurrentStatus = false;
    currentlyActiveFlashlightData = nullptr;
    createdFlashlightData.clear();
    GameManager* gm = GameManager::Instance();
    for (FlashLightID id : flashlightsToTrack) {
        const RawFlashlight* row = gm ? gm->GetFlashlightData(id) : nullptr;
        if (!row) {
            engine::Debug::LogError(std::string("[FlashlightMainManager] no flashlight row for ") +
                                    std::string(EnumName(id)) + ", not tracked");
            continue;
        }
        // A negative table value counts as 0; the same number then serves as maximum and as
        // starting charge.
        const int energy = std::max(0, row->Energy);
        createdFlashlightData.push_back({id, energy, energy});
    }
    // A flashlight already in the hand (shown before the start-up reached here) gets its record.
    if (Tarnwick::pThirdPersonController* player = Player())
        if (Flashlight* held = player->_flashlight.get(); held && held->gameObject()->activeInHierarchy())
            EquipFlashlight(held->GetFlashLightID());
}

const FlashlightMainManager::FlashlightTrackingData* FlashlightMainManager::Find(FlashLightID id) const {
    for (const auto& d : createdFlashlightData)
        if (d._flashLightID == id) return &d;
    return nullptr;
}

void FlashlightMainManager::EquipFlashlight(FlashLightID id) {
    // Ends the running drain before the active pointer moves; otherwise it would go on, taking
    // charge from the newly equipped flashlight.
    FlashlightTurnOff();
    if (InGamePanel* hud = Hud()) hud->ForceChangeFlashlightIcon(false);
    for (auto& d : createdFlashlightData)
        if (d._flashLightID == id) {
            currentlyActiveFlashlightData = &d;
            break;
        }
    SetInfo();
    // Restarts the recharge loop, so a swap where recharging is allowed begins with a fresh
    // one-second wait.
    if (Tarnwick::pThirdPersonController* player = Player(); player && player->allowRechargingFlashlight)
        RechargeBattery(true);
}

void FlashlightMainManager::SetInfo() {
    if (!currentlyActiveFlashlightData) return;
    const int max = maxBattery(), current = currentBattery();
    // The display gets the share and the raw charge: 30 of 120 is sent as 0.25 and 30. A maximum
    // of 0 sends 0 instead of dividing by it.
    if (InGamePanel* hud = Hud())
        hud->UpdateFlashLightBattery(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f, current);
}

int FlashlightMainManager::maxBattery() const {
    return currentlyActiveFlashlightData ? currentlyActiveFlashlightData->flashlightMaxBattery : 0;
}
int FlashlightMainManager::currentBattery() const {
    return currentlyActiveFlashlightData ? currentlyActiveFlashlightData->flashlightCurrentBattery : 0;
}
void FlashlightMainManager::SetCurrentBattery(int value) {
    if (!currentlyActiveFlashlightData) return;
    // The clamp lets callers add or subtract without checking the range: at 98 of 100 a recharge
    // step of 4 ends at 100.
    currentlyActiveFlashlightData->flashlightCurrentBattery = std::clamp(value, 0, maxBattery());
    SetInfo();
}

int FlashlightMainManager::GetBattery_byID(FlashLightID id) const {
    const FlashlightTrackingData* d = Find(id);
    return d ? d->flashlightCurrentBattery : -1;
}
int FlashlightMainManager::GetMaxBattery_byID(FlashLightID id) const {
    const FlashlightTrackingData* d = Find(id);
    return d ? d->flashlightMaxBattery : -1;
}

void FlashlightMainManager::StopDrain() {
    if (batteryDrainCoroutine) StopCoroutine(batteryDrainCoroutine);
    batteryDrainCoroutine = {};
}

void FlashlightMainManager::FlashlightTurnOn() {
    // An empty battery or a light already on changes nothing, so repeated calls cannot start a
    // second drain.
    if (currentBattery() <= 0 || flashlightCurrentStatus) return;
    Tarnwick::pThirdPersonController* player = Player();
    Flashlight* held = player ? player->_flashlight.get() : nullptr;
    if (!held) return;
    StopDrain();
    held->TurnOn();
    flashlightCurrentStatus = true;
    batteryDrainCoroutine = StartCoroutine(BatteryDrain());
}

void FlashlightMainManager::FlashlightTurnOff() {
    Tarnwick::pThirdPersonController* player = Player();
    Flashlight* held = player ? player->_flashlight.get() : nullptr;
    if (!flashlightCurrentStatus || !held) return;
    StopDrain();
    held->TurnOff();
    flashlightCurrentStatus = false;
}

void FlashlightMainManager::RechargeBattery(bool activate) {
    // The old loop is stopped whatever the argument, so repeated activation leaves one loop
    // running instead of adding up their rates.
    if (batteryRechargeCoroutine) StopCoroutine(batteryRechargeCoroutine);
    batteryRechargeCoroutine = {};
    if (activate) batteryRechargeCoroutine = StartCoroutine(BatteryRecharge());
}

engine::Routine FlashlightMainManager::BatteryDrain() {
    while (currentBattery() > 0) {
        // The wait comes before the subtraction, so a light switched off within its first second
        // costs no charge. Without recharging, a charge of 3 lasts three seconds.
        co_await engine::WaitForSeconds{1.0f};
        SetCurrentBattery(currentBattery() - 1);
    }
    // Stops this very routine; what follows still runs.
    FlashlightTurnOff();
    if (InGamePanel* hud = Hud()) hud->ForceChangeFlashlightIcon(false);
    batteryDrainCoroutine = {};
}

engine::Routine FlashlightMainManager::BatteryRecharge() {
    // Has no end of its own: at a full battery the clamp holds the charge, and the loop goes on
    // until RechargeBattery stops it.
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        // The rate is 4% of the maximum in whole numbers: a maximum of 60 gives 240 / 100, so 2 a
        // second.
        SetCurrentBattery(currentBattery() + recoveryRate());
    }
}
