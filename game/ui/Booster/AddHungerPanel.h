#pragma once
// The food popup: one rewarded video gives the player 50 hunger points.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "packages/ui/BaseUI.h"

class AddHungerPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> btnWatchAds;
    engine::Ref<engine::Button> btnClose;

    virtual void SetInfo();
    virtual void OpenAddHungerPanel() { Show(); }
    virtual void CloseAddHungerPanel() { Hide(); }
    void WatchAdsToAddHunger();
    virtual void OnRewardComplete();
};
