#pragma once
// One booster row of the booster panel. Stand-in: records what the booster manager shows on it.
#include "engine/core/Component.h"
#include "game/core/ScriptData/BoosterType.h"

class BoosterSlot : public engine::Component {
public:
    BoosterType slotBoosterType{};
    int maxDuration = 0;
    int shownRemaining = -1;  // -1: the activate text shows
    int initCalls = 0, updateCalls = 0, expiredCalls = 0;

    virtual void Init(BoosterType type, int duration) {
        slotBoosterType = type;
        maxDuration = duration;
        ++initCalls;
    }
    virtual void UpdateBoosterDurationText(int remaining) {
        shownRemaining = remaining;
        ++updateCalls;
    }
    virtual void BoosterExpired() {
        shownRemaining = -1;
        ++expiredCalls;
    }
};
