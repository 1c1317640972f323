#pragma once
// The in-game no-internet popup. Shown once per loss of the network, hidden once it is back.
#include "packages/ui/BaseUI.h"

class NetworkErrorPanel : public Ostrel::UI::BaseUI {
public:
    bool isActive_ = false;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool on) { isActive_ = on; }

    void SetShow() {
        if (!isActive_) Show();
    }
    void SetHide() {
        if (IsVisible()) Hide();
    }
    void OnTap() { Hide(); }

    void OnInAnimationStart() override { isActive_ = true; }
    void OnOutAnimationFinish() override { isActive_ = false; }
};
