#pragma once
// Timed boosters bought with rewarded videos: their rows in the booster panel, their effects and
// one shared countdown. Nothing is saved; every run starts with all boosters off.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/routine/Routine.h"
#include "game/core/ScriptData/BoosterType.h"

class BoosterSlot;

namespace Hollowmere {

class BoosterManager : public engine::Component {
public:
    struct BoosterInfo {
        engine::Ref<BoosterSlot> slotRef;
        int remainingDuration = 0;
        int startingDuration = 0;
    };

    std::vector<BoosterType> boosterTypesToSpawn;
    const engine::Prefab* boosterSlotPrefab = nullptr;
    std::vector<engine::Ref<BoosterSlot>> spawnedSlots;
    std::vector<BoosterInfo> availableBoosters;
    bool speedBoosterStatus = false;
    bool hungerBoosterStatus = false;
    bool extraWoodBoosterStatus = false;
    const float boosterCheckInterval = 1.0f;
    engine::Coroutine boosterClockRoutine;
    engine::Ref<BoosterSlot> tempSlotRef;
    int tempBoosterInfoRef = -1;  // index into availableBoosters of the last created row

    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;

    void StartSettingUpBoosterSlots();
    void ChangeBoosterStatus(BoosterType boosterType, bool newStatus);
    bool GetSpeedBoosterStatus() const { return speedBoosterStatus; }
    bool GetHungerBoosterStatus() const { return hungerBoosterStatus; }
    bool GetExtraWoodBoosterStatus() const { return extraWoodBoosterStatus; }
    bool BoosterClockRunning() const { return clockRunning_; }

    void ProcessSpawningSlotsOnStartup();
    void ProcessTurningBoosterOn(BoosterType boosterType);
    void ProcessTurningBoosterOff(BoosterType boosterType);
    void ActivateBoosterClock();

    // A countdown stopped with its component starts again at the next switch-on.
    void OnDisable() override {
        if (boosterClockRoutine) StopCoroutine(boosterClockRoutine);
        boosterClockRoutine = {};
        clockRunning_ = false;
    }

private:
    // The booster of entry i: its row's, or for an entry whose row failed to build, the spawn list's.
    std::optional<BoosterType> TypeOf(size_t i) const;
    engine::Routine BoosterClock();
    bool clockRunning_ = false;
};

}  // namespace Hollowmere
