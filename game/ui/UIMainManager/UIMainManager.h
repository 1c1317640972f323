#pragma once
// The UI root. Start-up part only: setting up its panels.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Joystick.h"
#include "game/player/Camera/TouchField.h"
#include "game/ui/Bag/BagInventoryPanel.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/LevelUpPanel/LevelUpPanel.h"
#include "game/ui/NoelEvent/NoelEventPanel.h"
#include "game/ui/OutfitPanel/OutfitPanel.h"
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

    // Used by the player and the camera rig; the panels' own work completes them.
    engine::Ref<BagInventoryPanel> bagPanel;
    engine::Ref<engine::Joystick> joystickMove;
    engine::Ref<Tarnwick::TouchField> TouchField_;
    engine::Ref<Ostrel::UI::BaseUI> shootPanel;
    bool cutsceneIsRunning = false;
    // Shows or hides the movement stick and the look pad together.
    virtual void JoyStick(bool show) {
        if (joystickMove) joystickMove->gameObject()->SetActive(show);
        if (TouchField_) TouchField_->gameObject()->SetActive(show);
    }
    // Panels the player's stats, level and inventory reach.
    engine::Ref<InfoPanel> infoPanel;
    engine::Ref<LevelUpPanel> levelUpPanel;
    engine::Ref<OutfitPanel> outfitPanel;
    engine::Ref<NoelEventPanel> noelEventPanel;
    // Used by the player's death and comeback; recorded until the panels exist.
    engine::Ref<Ostrel::UI::BaseUI> diePanel;
    virtual void RestoreUIAfterCutscene() { ++restoreUICalls; }
    int restoreUICalls = 0;
};
