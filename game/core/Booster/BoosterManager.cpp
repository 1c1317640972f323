/*
 * Builds one panel row per configured booster type, switches the effects on and off, and counts
 * the boosters down from a single coroutine. Switching on refills the entry's remaining time and
 * makes sure the clock runs; the clock ends an effect through the same method as a manual
 * switch-off. The entries in availableBoosters are the shared state, so the slots have to be set
 * up before a booster is switched on: without an entry nothing counts its time.
 */
#include "game/core/Booster/BoosterManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/Booster/BoosterPanel.h"
#include "game/ui/Booster/BoosterSlot.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace Hollowmere {

void BoosterManager::StartSettingUpBoosterSlots() { ProcessSpawningSlotsOnStartup(); }

void BoosterManager::ProcessSpawningSlotsOnStartup() {
    auto* gm = Tarnwick::GameManager::Instance();
    UIMainManager* ui = UIMainManager::Instance();
    engine::Transform* holder = ui && ui->boosterPanel ? ui->boosterPanel->boosterSlotsHolder.get() : nullptr;
    for (BoosterType type : boosterTypesToSpawn) {
        // Without a game manager the duration is 0, and the clock switches such a booster off on
        // its next tick.
        int duration = gm ? gm->GetBoosterDuration(type) : 0;
        engine::GameObject* row = boosterSlotPrefab ? engine::Instantiate(boosterSlotPrefab, holder) : nullptr;
        BoosterSlot* slot = row ? row->GetComponent<BoosterSlot>() : nullptr;
        if (!slot) {
            // Without a row the booster cannot be bought, but its entry keeps the list in step.
            engine::Debug::LogErrorFormat("[BoosterManager] no booster row for {}", ToString(type));
        } else {
            slot->Init(type, duration);
        }
        tempSlotRef = slot;
        availableBoosters.push_back(BoosterInfo{slot, 0, duration});
        tempBoosterInfoRef = static_cast<int>(availableBoosters.size()) - 1;
    }
}

void BoosterManager::ChangeBoosterStatus(BoosterType boosterType, bool newStatus) {
    if (newStatus) {
        ProcessTurningBoosterOn(boosterType);
        ActivateBoosterClock();
    } else {
        // The clock is left alone here; it ends by itself on a tick that finds no entry with time
        // left.
        ProcessTurningBoosterOff(boosterType);
    }
}

void BoosterManager::ProcessTurningBoosterOn(BoosterType boosterType) {
    auto* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    switch (boosterType) {
        case BoosterType::ExtraWoodBooster:
            extraWoodBoosterStatus = true;
            break;
        case BoosterType::HungerBooster:
            if (player && player->playerElements) player->playerElements->HungerBooster(true);
            hungerBoosterStatus = true;
            break;
        case BoosterType::SpeedBooster:
            if (player) player->ApplySpeedBuff_Booster(true);
            // Set before the vehicle update, so that code reading the status from there sees the
            // new value.
            speedBoosterStatus = true;
            if (hub) hub->UpdateVehicleSpeed();
            break;
    }
    for (size_t i = 0; i < availableBoosters.size(); ++i) {
        // An empty optional differs from every booster type, so an entry of unknown type is passed
        // over.
        if (TypeOf(i) != boosterType) continue;
        BoosterInfo& info = availableBoosters[i];
        // Switching on again restarts the time and does not add to it: with 40 of 120 left, the
        // entry goes back to 120, not to 160.
        info.remainingDuration = info.startingDuration;
        if (info.slotRef) info.slotRef->UpdateBoosterDurationText(info.remainingDuration);
        break;
    }
}

std::optional<BoosterType> BoosterManager::TypeOf(size_t i) const {
    if (i >= availableBoosters.size()) return std::nullopt;
    if (const BoosterSlot* slot = availableBoosters[i].slotRef.get()) return slot->slotBoosterType;
    // Relies on the setup pushing one entry per listed type in list order, even when the row could
    // not be made.
    if (i < boosterTypesToSpawn.size()) return boosterTypesToSpawn[i];
    return std::nullopt;
}

void BoosterManager::ProcessTurningBoosterOff(BoosterType boosterType) {
    auto* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    switch (boosterType) {
        case BoosterType::ExtraWoodBooster:
            extraWoodBoosterStatus = false;
            break;
        case BoosterType::HungerBooster:
            if (player && player->playerElements) player->playerElements->HungerBooster(false);
            hungerBoosterStatus = false;
            break;
        case BoosterType::SpeedBooster:
            if (player) player->ApplySpeedBuff_Booster(false);
            speedBoosterStatus = false;
            if (hub) hub->UpdateVehicleSpeed();
            break;
    }
}

void BoosterManager::ActivateBoosterClock() {
    // A second clock would take two units per interval from each entry.
    if (clockRunning_) return;
    clockRunning_ = true;
    boosterClockRoutine = StartCoroutine(BoosterClock());
}

engine::Routine BoosterManager::BoosterClock() {
    while (true) {
        // The wait comes first, so a fresh clock gives a full interval before the first decrement.
        // A booster switched on while the clock is running joins partway through an interval.
        co_await engine::WaitForSeconds{boosterCheckInterval};
        bool anyLeft = false;
        // By index: a row's callbacks may not add boosters, but the list is never held across them.
        for (size_t i = 0; i < availableBoosters.size(); ++i) {
            BoosterInfo& info = availableBoosters[i];
            if (info.remainingDuration > 0) {
                --info.remainingDuration;
                // Also set when the count has just reached 0, which keeps the clock alive for the
                // tick that expires the booster. A duration of 3 shows 2, 1 and 0 on three ticks
                // and is switched off on the fourth.
                anyLeft = true;
                if (info.slotRef) info.slotRef->UpdateBoosterDurationText(info.remainingDuration);
            } else {
                // A booster without its row runs out too: only the row's display is skipped.
                const std::optional<BoosterType> type = TypeOf(i);
                if (!type) continue;
                if (BoosterSlot* slot = info.slotRef.get()) slot->BoosterExpired();
                ProcessTurningBoosterOff(*type);
            }
        }
        if (!anyLeft) break;
    }
    // Cleared so that the next switch-on can start a new clock.
    clockRunning_ = false;
    boosterClockRoutine = {};
}

}  // namespace Hollowmere
