#pragma once
// The information panel at the top of the head-up display. Only what the player's stats and
// level call is here; each call is recorded.
#include "engine/core/Component.h"

class InfoPanel : public engine::Component {
public:
    // The HP bar's fill, written by the stats' HP text.
    float hpBarFill = 1.f;
    virtual void UpdateStateBar() { ++updateStateBarCalls; }
    virtual void UpdateExpBar(bool levelUp) {
        ++updateExpBarCalls;
        lastExpBarLevelUp = levelUp;
    }
    // Acts only when the state changes.
    virtual void ChangeAdsHungerButtonStatus(bool status) { hungerButtonShown = status; }

    int updateStateBarCalls = 0;
    int updateExpBarCalls = 0;
    bool lastExpBarLevelUp = false;
    bool hungerButtonShown = false;
};
