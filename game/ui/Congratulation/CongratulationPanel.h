#pragma once
// The congratulation panel. Not built yet: a panel with the operations the UI root and the head-up display
// call, each empty. The scene leaves its reference empty until the panel is built.
#include <functional>

#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/VehicleType.h"
#include "packages/ui/BaseUI.h"

class CongratulationPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    // The progress of a kind after a view at its stand, with the action that watches one more.
    virtual void OpenCongratulationPanel(PetType, std::function<void()>, int, int) {}
    virtual void OpenCongratulationPanel(VehicleType, std::function<void()>, int, int) {}
    virtual void OpenCongratulationPanel(CharacterType, std::function<void()>, int, int) {}
    // A view started from the panel has completed.
    virtual void ReportWatchAdsComplete() {}
};
