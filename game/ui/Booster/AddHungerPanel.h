#pragma once
// The watch-a-video-for-food popup. Not built yet: a panel with the operations the UI root and the head-up display
// call, each empty. The scene leaves its reference empty until the panel is built.
#include "packages/ui/BaseUI.h"

class AddHungerPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    virtual void OpenAddHungerPanel() {}
    virtual void CloseAddHungerPanel() {}
};
