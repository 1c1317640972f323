#pragma once
// The red blinking warning shown while the survivor starves. It gives way to the banner while
// a banner message shows (stopped "temporarily", keeping the hungry mark) and comes back after.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "packages/ui/BaseUI.h"

class HungryWarningPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> warningText;
    engine::Color warningColor = engine::Color::red();
    engine::Ref<engine::GameObject> redPanel;
    engine::Coroutine hungryCoroutine;
    bool isHungry = false;

    // Without `resumeEffect` marks the survivor hungry (once); with it, only brings back the
    // warning of a survivor still marked hungry.
    void ShowHungryWarning(bool resumeEffect);
    // `temporary` keeps the hungry mark so a later resume shows the warning again.
    void StopHungryWarning(bool temporary);

    void Awake() override;

private:
    engine::Routine HungryBlink();
};
