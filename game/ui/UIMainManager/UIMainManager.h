#pragma once
// The root of the game scene's interface: holds every panel, the joystick and the camera touch
// field, starts the panels of a run in a fixed order, checks the network, answers whether a
// popup is open and turns the interface off and back on around cutscenes, death and ad breaks.
// Panels not built yet may be left empty by the scene: the root skips an empty one (it is not
// visible and not set up) and says so once.
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiParticleBurst.h"
#include "game/player/Camera/TouchField.h"
#include "game/ui/AdBreak/AdsBonusRewardPanel.h"
#include "game/ui/AmmoCrate/AmmoCratePanel.h"
#include "game/ui/Booster/AddHungerPanel.h"
#include "game/ui/Bag/BagInventoryPanel.h"
#include "game/ui/Booster/BoosterPanel.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/Craft/CraftPanel.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/InGamePanel/ShootPanel.h"
#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/Inventory/InventoryPanel.h"
#include "game/ui/LeaderBoard/LeaderBoardPanel.h"
#include "game/ui/LevelUpPanel/DiePanel.h"
#include "game/ui/LevelUpPanel/LevelUpPanel.h"
#include "game/ui/NoelEvent/NoelEventPanel.h"
#include "game/ui/NoelEvent/TraddingSucessPanel.h"
#include "game/ui/OutfitPanel/LineStoryPanel.h"
#include "game/ui/OutfitPanel/OutfitPanel.h"
#include "game/ui/OutfitPanel/SelectSkinPanel.h"
#include "game/ui/Panels/NotEnoughMoneyPanel.h"
#include "game/ui/Rating/Rating.h"
#include "game/ui/Setting/SettingPanel.h"
#include "game/ui/Tutorial/CutsceneTransitionPanel.h"
#include "game/ui/Tutorial/ObjectiveIndicatorPanel.h"
#include "game/ui/Tutorial/TutorialPanel.h"
#include "game/ui/UIMainManager/NetworkErrorPanel.h"
#include "game/ui/WarningPanel/HungryWarningPanel.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "packages/ui/UIManagerSingleton.h"

class UIMainManager : public Ostrel::UI::UIManagerSingleton<UIMainManager> {
public:
    engine::Ref<engine::Joystick> joystickMove;
    engine::Ref<Tarnwick::TouchField> TouchField_;
    engine::Ref<LeaderBoardPanel> leaderBoardPanel;
    engine::Ref<InGamePanel> inGamePanel;
    engine::Ref<NetworkErrorPanel> networkErrorPanel;
    engine::Ref<NotEnoughMoneyPanel> notEnoughMoneyPanel;
    engine::Ref<SelectSkinPanel> selectSkinPanel;
    engine::Ref<InfoPanel> infoPanel;
    engine::Ref<OutfitPanel> outfitPanel;
    engine::Ref<InventoryPanel> inventoryPanel;
    engine::Ref<BagInventoryPanel> bagPanel;
    engine::Ref<SettingPanel> settingPanel;
    engine::Ref<AdsBonusRewardPanel> adsBonusRewardPanel;
    engine::Ref<WarningPanel> warningPanel;
    engine::Ref<CraftPanel> craftPanel;
    engine::Ref<ObjectiveIndicatorPanel> indicatorPanel;
    engine::Ref<CutsceneTransitionPanel> cutsceneTransitionPanel;
    engine::Ref<TutorialPanel> tutorialPanel;
    engine::Ref<Rating> ratingPanel;
    engine::Ref<HungryWarningPanel> hungryWarningPanel;
    engine::Ref<AmmoCratePanel> ammoCratePanel;
    engine::Ref<BoosterPanel> boosterPanel;
    engine::Ref<CongratulationPanel> congratPanel;
    engine::Ref<AddHungerPanel> addHungerPanel;
    engine::Ref<LineStoryPanel> lineStoryPanel;
    engine::Ref<ShootPanel> shootPanel;
    engine::Ref<NoelEventPanel> noelEventPanel;
    engine::Ref<engine::UiParticleBurst> cupEffetc;
    engine::Ref<engine::UiParticleBurst> goldEffect;
    bool cutsceneIsRunning = false;
    engine::Ref<LevelUpPanel> levelUpPanel;
    engine::Ref<DiePanel> diePanel;
    engine::Ref<TraddingSucessPanel> traddingSucessPanel;

    // The player controller's gun flag, read through the game scene's hub.
    bool isHoldingGun() const;

    void Init() override { UIManagerSingleton::Init(); }
    void Start() override;
    void Update() override;

    // Once per game scene, from the hub's start-up.
    virtual void SetInfo();
    // Shows or hides the movement stick and the look pad together.
    virtual void JoyStick(bool isShow);
    bool IsAnyPopupActive();
    void TurnOffAllPopups(bool adsRewardMode);
    void RestoreUIAfterCutscene();

    // Full-screen panels taking the screen from the head-up display and giving it back.
    // `keepJoystick`: the inventory, bag and outfit screens leave the stick shown.
    void CoverHud(bool keepJoystick);
    void UncoverHud(bool keepJoystick);

    // The reference when it is set; otherwise logs once that the scene has no such panel.
    template <class T>
    T* Panel(const engine::Ref<T>& ref, const char* name) {
        if (T* p = ref.get()) return p;
        if (missingLogged_.insert(name).second) engine::Debug::Log(std::string("[UIMainManager] no ") + name + " in the scene");
        return nullptr;
    }

private:
    static bool Visible(Ostrel::UI::BaseUI* panel) { return panel && panel->IsVisible(); }
    std::set<std::string> missingLogged_;
};
