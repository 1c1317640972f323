#pragma once
// The campfire marker. Not built yet: a panel with the operations the UI root and the head-up display
// call, each empty. The scene leaves its reference empty until the panel is built.
#include "packages/ui/BaseUI.h"

class ObjectiveIndicatorPanel : public Ostrel::UI::BaseUI {
public:
    // The campfire's start-up opens it; recording until the panel is built.
    virtual void OpenIndicator() { ++openCalls; }
    int openCalls = 0;
};
