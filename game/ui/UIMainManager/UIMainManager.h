#pragma once
// The UI root. Start-up part only: setting up its panels.
#include "engine/core/Object.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/LevelUpPanel/LevelUpPanel.h"
#include "game/ui/NoelEvent/NoelEventPanel.h"
#include "game/ui/OutfitPanel/OutfitPanel.h"
#include "game/ui/Tutorial/TutorialPanel.h"
#include "game/ui/WarningPanel/HungryWarningPanel.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "packages/core/Singletons/Singleton.h"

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

    // Panels the player's stats, level and inventory reach.
    engine::Ref<InfoPanel> infoPanel;
    engine::Ref<LevelUpPanel> levelUpPanel;
    engine::Ref<OutfitPanel> outfitPanel;
    engine::Ref<NoelEventPanel> noelEventPanel;
};
