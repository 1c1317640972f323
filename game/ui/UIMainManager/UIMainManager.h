#pragma once
// The UI root. Start-up part only: setting up its panels.
#include "engine/core/Object.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/Tutorial/TutorialPanel.h"
#include "game/ui/WarningPanel/HungryWarningPanel.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "packages/core/Singletons/Singleton.h"
#include "packages/ui/BaseUI.h"

class UIMainManager : public Ostrel::Core::Singleton<UIMainManager> {
public:
    engine::Ref<InGamePanel> inGamePanel;
    engine::Ref<WarningPanel> warningPanel;
    engine::Ref<HungryWarningPanel> hungryWarningPanel;
    engine::Ref<TutorialPanel> tutorialPanel;

    void Init() override {}
    // Sets up the panels in their fixed order and starts the ad-break timer.
    virtual void SetInfo() { ++SetInfoCalls; }
    int SetInfoCalls = 0;

    // Used by the player's death and comeback; recorded until the panels exist.
    engine::Ref<Ostrel::UI::BaseUI> diePanel;
    engine::Ref<InfoPanel> infoPanel;
    virtual void RestoreUIAfterCutscene() { ++restoreUICalls; }
    int restoreUICalls = 0;
};
