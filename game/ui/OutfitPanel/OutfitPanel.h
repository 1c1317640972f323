#pragma once
// The outfit screen. Not built yet: the operations the UI root, the top bar and the level call;
// the experience-bar call is recorded. The scene leaves its reference empty until it is built.
#include "packages/ui/BaseUI.h"

class OutfitPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    virtual void Open() {}
    virtual void UpdateExpBar() { ++updateExpBarCalls; }
    int updateExpBarCalls = 0;
};
