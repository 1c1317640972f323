#pragma once
// The periodic ad-break popup. Not built yet: a panel with the operations the UI root, the head-up display
// and the rewarded unlocks call, each empty. The scene leaves its reference empty until the panel is built.
#include "packages/ui/BaseUI.h"

class AdsBonusRewardPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    // Restarts the ad-break timer after a rewarded view.
    virtual void ResetShowInter() {}
};
