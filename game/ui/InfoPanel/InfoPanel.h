#pragma once
// The information panel at the top of the head-up display. Only what the player's stats and
// level call is here; the calls are recorded.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "packages/ui/BaseUI.h"

class InfoPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    engine::Ref<engine::Text> HP_text;
    // The HP bar's fill, written by the stats' HP text.
    float hpBarFill = 1.f;

    virtual void UpdateStateBar() { ++updateStateBarCalls; }
    virtual void UpdateExpBar(bool levelUp) {
        ++updateExpBarCalls;
        lastExpBarLevelUp = levelUp;
    }
    virtual void ChangeAdsHungerButtonStatus(bool status) { hungerButtonShown = status; }

    int updateStateBarCalls = 0;
    int updateExpBarCalls = 0;
    bool lastExpBarLevelUp = false;
    bool hungerButtonShown = false;
};
