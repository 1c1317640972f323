#pragma once
// The level-up panel: shown with the game paused, it offers three stat upgrades. Not built yet:
// its showing and its set-up (empty) are used so far.
#include "packages/ui/BaseUI.h"

class LevelUpPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfor() {}
};
