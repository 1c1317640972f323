#pragma once
// The congratulation panel. Not built yet: a panel with the operations the UI root, the head-up display
// and the chests call, each empty. The scene leaves its reference empty until the panel is built.
#include <functional>

#include "game/core/ScriptData/ChestType.h"
#include "packages/ui/BaseUI.h"

class CongratulationPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    virtual void OpenCongratulationPanel(ChestType type, std::function<void()> watchMore, int currentProgress, int price) {}
    virtual void ReportWatchAdsComplete() {}
};
