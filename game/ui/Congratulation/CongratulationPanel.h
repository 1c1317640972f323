#pragma once
// The congratulation panel. Not built yet: a panel with the operations the UI root and the head-up display
// call, each empty. The scene leaves its reference empty until the panel is built.
#include <functional>

#include "game/core/ScriptData/CharacterType.h"
#include "packages/ui/BaseUI.h"

class CongratulationPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    // The unlock progress of an outfit; `watchMore` shows a further video.
    virtual void OpenCongratulationPanel(CharacterType type, std::function<void()> watchMore, int progress, int price) {}
    // A further video started from the panel completed.
    virtual void ReportWatchAdsComplete() {}
};
