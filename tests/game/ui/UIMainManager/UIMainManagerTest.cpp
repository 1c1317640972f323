/*
 * Tests the UI root's work across all its panels: starting them in order, telling whether a popup
 * is up, and clearing and restoring the screen around a cutscene. Seventeen panels are recording
 * subclasses that write a name into a shared log in place of their own setup, so the order can be
 * compared as plain strings. The remaining panels are the real classes. Panels, game controller
 * and rating manager are created in one batch, and each test steps two frames before it looks at
 * anything.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/NetworkReachability.h"
#include "game/core/Controllers/GameController.h"
#include "tests/game/ui/UiGameFixture.h"

using namespace engine;
using ::testing::ElementsAreArray;

namespace {

// Points at the running fixture's log and is null between tests, when Record does nothing.
std::vector<std::string>* g_calls = nullptr;
void Record(const char* what) {
    if (g_calls) g_calls->push_back(what);
}

// Defines a subclass named Rec plus the base name whose override only logs, so the panel's own
// setup does not run. The method is a parameter because some panels spell it SetInfo and others
// SetInfor.
#define REC(Base, Method, Name) \
    struct Rec##Base : Base {   \
        void Method() override { Record(Name); } \
    }
REC(InGamePanel, SetInfo, "InGamePanel.SetInfo");
REC(SelectSkinPanel, SetInfo, "SelectSkinPanel.SetInfo");
REC(InfoPanel, SetInfo, "InfoPanel.SetInfo");
REC(OutfitPanel, SetInfo, "OutfitPanel.SetInfo");
REC(InventoryPanel, SetInfo, "InventoryPanel.SetInfo");
// The break's own show and hide hooks (pause, camera, the HUD given back) are left out here:
// these tests are about the root.
struct RecAdsBonusRewardPanel : AdsBonusRewardPanel {
    // Written out by hand, since the macro overrides one method and this panel needs three.
    void SetInfo() override { Record("AdsBonusRewardPanel.SetInfo"); }
    void OnInAnimationStart() override {}
    void OnOutAnimationStart() override {}
};
REC(SettingPanel, SetInfo, "SettingPanel.SetInfo");
REC(BagInventoryPanel, SetInfor, "BagInventoryPanel.SetInfor");
REC(CraftPanel, SetInfor, "CraftPanel.SetInfor");
REC(AmmoCratePanel, SetInfo, "AmmoCratePanel.SetInfo");
REC(LevelUpPanel, SetInfor, "LevelUpPanel.SetInfor");
REC(DiePanel, SetInfor, "DiePanel.SetInfor");
REC(BoosterPanel, SetInfo, "BoosterPanel.SetInfo");
REC(CongratulationPanel, SetInfo, "CongratulationPanel.SetInfo");
REC(AddHungerPanel, SetInfo, "AddHungerPanel.SetInfo");
REC(NoelEventPanel, SetInfor, "NoelEventPanel.SetInfor");
REC(TraddingSucessPanel, SetInfor, "TraddingSucessPanel.SetInfor");
#undef REC

class UIMainManagerTest : public uitest::UiGameTest {
protected:
    UIMainManagerTest() {
        // Set before any panel exists, so that Record has a log to write to from the first call
        // on. Calls made during waking land there too, which is why the order test clears it.
        g_calls = &calls;
        Lifecycle::Batch batch;
        MakeRoot();
        root->inGamePanel = MakePanel<RecInGamePanel>("InGame");
        root->selectSkinPanel = MakePanel<RecSelectSkinPanel>("SelectSkin");
        root->infoPanel = MakePanel<RecInfoPanel>("Info");
        root->outfitPanel = MakePanel<RecOutfitPanel>("Outfit");
        root->inventoryPanel = MakePanel<RecInventoryPanel>("Inventory");
        root->adsBonusRewardPanel = MakePanel<RecAdsBonusRewardPanel>("AdBreak");
        root->settingPanel = MakePanel<RecSettingPanel>("Setting");
        root->bagPanel = MakePanel<RecBagInventoryPanel>("Bag");
        root->craftPanel = MakePanel<RecCraftPanel>("Craft");
        root->ammoCratePanel = MakePanel<RecAmmoCratePanel>("AmmoCrate");
        root->levelUpPanel = MakePanel<RecLevelUpPanel>("LevelUp");
        root->diePanel = MakePanel<RecDiePanel>("Die");
        root->boosterPanel = MakePanel<RecBoosterPanel>("Booster");
        root->congratPanel = MakePanel<RecCongratulationPanel>("Congrat");
        root->addHungerPanel = MakePanel<RecAddHungerPanel>("AddHunger");
        root->noelEventPanel = MakePanel<RecNoelEventPanel>("Noel");
        root->traddingSucessPanel = MakePanel<RecTraddingSucessPanel>("TradeSuccess");
        // From here on the panels are the real classes, which write nothing to the log and so
        // cannot disturb the recorded order.
        root->networkErrorPanel = MakePanel<NetworkErrorPanel>("Network");
        root->tutorialPanel = MakePanel<TutorialPanel>("Tutorial");
        root->ratingPanel = MakePanel<Rating>("Rating");
        root->shootPanel = MakePanel<ShootPanel>("Shoot");
        root->leaderBoardPanel = MakePanel<LeaderBoardPanel>("LeaderBoard");
        root->lineStoryPanel = MakePanel<LineStoryPanel>("LineStory");
        root->notEnoughMoneyPanel = MakePanel<NotEnoughMoneyPanel>("NotEnoughMoney");
        root->warningPanel = MakePanel<WarningPanel>("Warning");
        root->hungryWarningPanel = MakePanel<HungryWarningPanel>("Hungry");
        root->indicatorPanel = MakePanel<ObjectiveIndicatorPanel>("Indicator");
        root->cutsceneTransitionPanel = MakePanel<CutsceneTransitionPanel>("Transition");
        hub = GameObject::Create("Hub")->AddComponent<Tarnwick::GameController>();
        hub->ratingManager = GameObject::Create("Rating")->AddComponent<RatingManager>();
    }
    ~UIMainManagerTest() override {
        // The log is a member and is destroyed before the base fixture, so a setup call during the
        // base teardown must not find its address here.
        g_calls = nullptr;
        // The offline flag is global, and left on it would carry over into later tests.
        NetworkReachability::SetForcedOffline(false);
    }

    std::vector<std::string> calls;
    Tarnwick::GameController* hub = nullptr;
};

TEST_F(UIMainManagerTest, SetInfoStartsSeventeenPanelsInOrder) {
    Step(2);
    // Drops what the first frames recorded, so that only the direct call below is compared.
    calls.clear();
    root->SetInfo();
    const std::vector<std::string> expected = {
        "InGamePanel.SetInfo",        "SelectSkinPanel.SetInfo",     "InfoPanel.SetInfo",
        "OutfitPanel.SetInfo",        "InventoryPanel.SetInfo",      "AdsBonusRewardPanel.SetInfo",
        "SettingPanel.SetInfo",       "BagInventoryPanel.SetInfor",  "CraftPanel.SetInfor",
        "AmmoCratePanel.SetInfo",     "LevelUpPanel.SetInfor",       "DiePanel.SetInfor",
        "BoosterPanel.SetInfo",       "CongratulationPanel.SetInfo", "AddHungerPanel.SetInfo",
        "NoelEventPanel.SetInfor",    "TraddingSucessPanel.SetInfor",
    };
    // Compares length and order, so a panel missing, doubled or moved fails the test.
    EXPECT_THAT(calls, ElementsAreArray(expected));

    // A panel the scene does not have is skipped and named once.
    root->craftPanel.Reset();
    logs.Clear();
    root->SetInfo();
    root->SetInfo();
    // The log has not been cleared since the first run: 17 calls from it, then 16 from each of the
    // two runs without the craft panel, 49 in all.
    EXPECT_EQ(calls.size(), 17u + 16u + 16u);
    int named = 0;
    // Each comparison adds 0 or 1, so this counts the log entries with the text. Two runs went
    // without the panel, yet one entry is expected.
    for (const auto& [type, text] : logs.entries) named += text.find("no craft panel") != std::string::npos;
    EXPECT_EQ(named, 1);
}

TEST_F(UIMainManagerTest, IsAnyPopupActiveCountsPopupsOnly) {
    Step(2);
    ASSERT_FALSE(root->IsAnyPopupActive());
    // Covers the 28 panels the fixture builds: 16 that count as popups and 12 that do not. A panel
    // added to the fixture needs a row here to be covered.
    const std::vector<std::pair<Ostrel::UI::BaseUI*, bool>> table = {
        {root->networkErrorPanel.get(), true}, {root->adsBonusRewardPanel.get(), true},
        {root->selectSkinPanel.get(), true},   {root->outfitPanel.get(), true},
        {root->settingPanel.get(), true},      {root->inventoryPanel.get(), true},
        {root->bagPanel.get(), true},          {root->craftPanel.get(), true},
        {root->tutorialPanel.get(), true},     {root->ratingPanel.get(), true},
        {root->ammoCratePanel.get(), true},    {root->boosterPanel.get(), true},
        {root->levelUpPanel.get(), true},      {root->addHungerPanel.get(), true},
        {root->noelEventPanel.get(), true},    {root->traddingSucessPanel.get(), true},
        {root->inGamePanel.get(), false},      {root->infoPanel.get(), false},
        {root->shootPanel.get(), false},       {root->diePanel.get(), false},
        {root->congratPanel.get(), false},     {root->leaderBoardPanel.get(), false},
        {root->lineStoryPanel.get(), false},   {root->notEnoughMoneyPanel.get(), false},
        {root->warningPanel.get(), false},     {root->hungryWarningPanel.get(), false},
        {root->indicatorPanel.get(), false},   {root->cutsceneTransitionPanel.get(), false},
    };
    for (const auto& [panel, popup] : table) {
        panel->Show();
        // Asked with no frame in between, so a popup has to count from the Show call itself and
        // not from the end of its animation.
        EXPECT_EQ(root->IsAnyPopupActive(), popup) << panel->gameObject()->name();
        panel->Hide();
        RunFor(0.2);
        // Ends the test at once, because a popup that stayed up would make the answers for the
        // later rows meaningless.
        ASSERT_FALSE(root->IsAnyPopupActive()) << panel->gameObject()->name();
    }
    // The rating manager preparing its popup counts before anything is shown.
    hub->ratingManager->Prepareing = true;
    EXPECT_TRUE(root->IsAnyPopupActive());
    hub->ratingManager->Prepareing = false;

    // A lost network shows the popup through the frame check, paused or not.
    Time::SetTimeScale(0);
    NetworkReachability::SetForcedOffline(true);
    // With the time scale at 0 the frames still run, and the network check has to work in them.
    RunFor(0.2);
    EXPECT_TRUE(root->networkErrorPanel->IsVisible());
    EXPECT_TRUE(root->IsAnyPopupActive());
    NetworkReachability::SetForcedOffline(false);
    RunFor(0.2);
    // The root also takes the popup down by itself once the network is back; the test never calls
    // Hide.
    EXPECT_FALSE(root->networkErrorPanel->IsVisible());
    // Put back by hand, since this fixture's destructor only resets the log pointer and the
    // offline flag.
    Time::SetTimeScale(1);
}

TEST_F(UIMainManagerTest, TurnOffAllPopupsKeepsTheAdBreakOnlyInRewardModeAndTheHungerMarkForLater) {
    // Both modes run on the same fixture, so the end of the body has to clear what would spoil the
    // second pass.
    for (bool adsRewardMode : {true, false}) {
        SCOPED_TRACE(adsRewardMode);
        Step(2);
        for (Ostrel::UI::BaseUI* p : std::initializer_list<Ostrel::UI::BaseUI*>{
                 root->adsBonusRewardPanel.get(), root->inGamePanel.get(), root->infoPanel.get(), root->settingPanel.get(),
                 root->levelUpPanel.get()})
            p->Show();
        root->hungryWarningPanel->ShowHungryWarning(false);
        // Raised after the hunger warning, so the root has to deal with a running banner and a
        // hunger mark at the same time.
        root->warningPanel->ShowWarning("Out of ammo", WarningType::FullSlot, 3, false, 2, 0.4f);
        RunFor(0.2);
        root->TurnOffAllPopups(adsRewardMode);
        RunFor(0.2);
        EXPECT_EQ(root->adsBonusRewardPanel->IsVisible(), adsRewardMode);
        EXPECT_FALSE(root->inGamePanel->IsVisible());
        EXPECT_FALSE(root->infoPanel->IsVisible());
        EXPECT_FALSE(root->settingPanel->IsVisible());
        EXPECT_FALSE(root->warningPanel->IsVisible());
        // The value -1 is the idle priority: were the 3 left standing, lower messages would still
        // be turned away after the popups are gone.
        EXPECT_EQ(root->warningPanel->currentWarningPriority, -1);
        EXPECT_FALSE(root->hungryWarningPanel->IsVisible());
        // The panel is hidden but the mark stays, and restoring the UI depends on it to bring the
        // warning back.
        EXPECT_TRUE(root->hungryWarningPanel->isHungry);
        // Left as they are.
        EXPECT_TRUE(root->levelUpPanel->IsVisible());

        // Brings back the two HUD panels and, while the mark is set, the hunger warning. The
        // settings panel is not checked after this call.
        root->RestoreUIAfterCutscene();
        RunFor(0.2);
        EXPECT_TRUE(root->inGamePanel->IsVisible());
        EXPECT_TRUE(root->infoPanel->IsVisible());
        EXPECT_TRUE(root->hungryWarningPanel->IsVisible());
        EXPECT_FALSE(root->shootPanel->IsVisible());  // no gun held

        // Fed meanwhile: the hunger warning does not come back.
        root->TurnOffAllPopups(adsRewardMode);
        // Clears the mark while everything is hidden, so the restore that follows has no reason to
        // show the warning.
        root->hungryWarningPanel->StopHungryWarning(false);
        root->RestoreUIAfterCutscene();
        RunFor(0.2);
        EXPECT_FALSE(root->hungryWarningPanel->IsVisible());
        // The level-up panel outlives the clearing in both modes and the ad break does so in
        // reward mode, so they are hidden here before the next pass.
        for (Ostrel::UI::BaseUI* p : std::initializer_list<Ostrel::UI::BaseUI*>{
                 root->adsBonusRewardPanel.get(), root->levelUpPanel.get(), root->diePanel.get()})
            p->Hide();
        RunFor(0.2);
    }
}

}  // namespace
