#pragma once
// The centre-screen banner: a coloured message that blinks a number of times or fades in and
// out. A message of lower priority than the one showing is dropped. Hurt and death messages
// also light the red overlay. Blink and fade run on scaled time, so they freeze in pauses.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/WarningPanel/WarningType.h"
#include "packages/ui/BaseUI.h"

class WarningPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float blinkDuration = 0.4f;
    engine::Ref<engine::Text> warningText;
    engine::Color needBetterAxeWarningColor = engine::Color::white();
    engine::Color nightIsComingWarningColor = engine::Color::white();
    engine::Color bagFullWarningColor = engine::Color::white();
    engine::Color rainingWeatherColor = engine::Color::white();
    engine::Color levelupColor = engine::Color::white();
    // A child of the banner, so hiding the banner takes it off the screen too.
    engine::Ref<engine::GameObject> redPanel;
    float fadeDuration = 0.5f;
    engine::Coroutine fadeCoroutine;
    engine::Coroutine blinkCoroutine;
    bool isBlinking = false;
    bool warningIsRunning = false;
    int defaultPriority = -1;
    int currentWarningPriority = -1;

    // `blinkTime` counts fade-ins; `blinkSpeed` <= 0 takes `blinkDuration`.
    void ShowWarning(std::string_view message, WarningType warningType, int priority = 0, bool endlessLoop = false,
                     int blinkTime = 3, float blinkSpeed = -1.0f);
    void ShowWarningFade(std::string_view message, WarningType warningType, bool autoHide = true,
                         float displayTime = 1.0f);
    void StopWarning(bool doNotClose);
    bool IsWarningRunning() const { return warningIsRunning; }

    void Awake() override;

private:
    void ChangeTextColor(WarningType warningType);
    void AltHide();
    void SetRedPanel(bool on);
    engine::Routine BlinkRoutine(int blinkTime, float blinkSpeed, bool endlessLoop);
    engine::Routine FadeRoutine(bool autoHide, float displayTime);
};
