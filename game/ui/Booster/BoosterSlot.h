#pragma once
// One row of the booster panel: a rewarded video switches its booster on; while it runs the
// button shows the time left, counted down by the booster manager.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptData/BoosterType.h"

class BoosterSlot : public engine::Behaviour {
public:
    BoosterType slotBoosterType{};
    int boosterDuration = 0;
    engine::Ref<engine::Image> boosterIcon;
    engine::Ref<engine::Button> activateBoosterBtn;
    engine::Ref<engine::Text> boosterName;
    engine::Ref<engine::Text> boosterEffectText;
    engine::Ref<engine::Text> boosterBtn_Activate_Text;
    engine::Ref<engine::Text> boosterBtn_RemainingTime_Text;
    std::string boosterTimeText;
    std::string boosterRemainingTimeText;
    int hour = 0, minute = 0, seconds = 0;
    bool dataUpdated = false;
    bool remainingTimeTextIsActive = false;

    virtual void Init(BoosterType type, int duration);
    void ResetButtonText(bool startUp);
    void ProcessWatchAds();
    virtual void OnRewardComplete();
    virtual void UpdateBoosterDurationText(int remaining);
    virtual void BoosterExpired();
    void TurnOnRemainingDurationText(bool on);
    BoosterType GetSlotBoosterType() const { return slotBoosterType; }

    void ProcessTimeText(int t) { boosterTimeText = FormatTime(t); }
    void ProcessTimeTextForCountDown(int t) { boosterRemainingTimeText = FormatTime(t); }

private:
    // "01h02m05s", "05m00s" or "45s"; stores the parts.
    std::string FormatTime(int t);
};
