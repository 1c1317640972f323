#pragma once
// The first-run skin choice. Not built yet: a panel with the operations the UI root and the head-up display
// call, each empty. The scene leaves its reference empty until the panel is built.
#include "packages/ui/BaseUI.h"

class SelectSkinPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
};
