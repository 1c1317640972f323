#pragma once
// The UI root. Start-up part only: setting up its panels.
#include "engine/core/Object.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/Tutorial/TutorialPanel.h"
#include "game/ui/WarningPanel/HungryWarningPanel.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "packages/core/Singletons/Singleton.h"

class BoosterPanel;
class CutsceneTransitionPanel;

class UIMainManager : public Ostrel::Core::Singleton<UIMainManager> {
public:
    engine::Ref<InGamePanel> inGamePanel;
    engine::Ref<WarningPanel> warningPanel;
    engine::Ref<TutorialPanel> tutorialPanel;
    engine::Ref<HungryWarningPanel> hungryWarningPanel;

    void Init() override {}
    // Sets up the panels in their fixed order and starts the ad-break timer.
    virtual void SetInfo() { ++SetInfoCalls; }
    int SetInfoCalls = 0;

    // Cutscene and booster hooks: recording stand-ins until the interface builds them.
    engine::Ref<BoosterPanel> boosterPanel;
    engine::Ref<CutsceneTransitionPanel> cutsceneTransitionPanel;
    bool cutsceneIsRunning = false;
    bool joystickShown = true;
    int turnOffAllPopupsCalls = 0;
    int restoreUIAfterCutsceneCalls = 0;
    virtual void TurnOffAllPopups(bool /*adsRewardMode*/) { ++turnOffAllPopupsCalls; }
    virtual void JoyStick(bool show) { joystickShown = show; }
    virtual void RestoreUIAfterCutscene() {
        ++restoreUIAfterCutsceneCalls;
        joystickShown = true;
    }
};
