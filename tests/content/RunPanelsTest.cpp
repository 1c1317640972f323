// The panels of a run on the game scene: the day-1 tutorial, Esc and auto-close.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/input/InputInjector.h"
#include "game/core/Booster/BoosterManager.h"
#include "game/ui/Booster/BoosterSlot.h"
#include "game/player/Elements/PlayerElements.h"
#include "packages/ads/AdManager.h"
#include "game/core/Controllers/TimeController.h"
#include "game/ui/AdBreak/AdsBonusRewardPanel.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/Panels/TreasureChestPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "tests/content/GameSceneFixture.h"
#include "tests/content/LayoutCheck.h"

namespace {

using engine::Time;

// Opens the panels of a run on the game scene and checks what they do to the clock, the player's
// stats, the in-game display and each other. Panels are reached through UIMainManager and driven
// by Esc, by taps on their buttons or by direct calls, with a short RunFor afterwards so that
// showing and hiding can finish. Pausing is read from Time::timeScale, which is 0 while the
// tutorial or the settings show and 1 after they close. The last test walks sixteen panels through
// three window sizes and checks the geometry of their buttons.
class RunPanelsTest : public testsupport::GameSceneFixture {
protected:
    RunPanelsTest() {
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
        engine::PlayerPrefs::SetInt("choosed_skin", 1);
    }
    // Auto-close is a static switch that the tutorial test turns on; left on, it would close
    // panels in later tests.
    ~RunPanelsTest() override { PanelRegistry::SetAutoClose(false); }
    TutorialPanel* Tutorial() const { return UIMainManager::Instance()->tutorialPanel.get(); }
    // Holds the key for one frame so the game sees a press and a release, then gives the panel 0.3
    // s to open or close before the caller looks.
    void Esc() {
        engine::InputInjector::PressKey(engine::KeyCode::Escape);
        Step();
        engine::InputInjector::ReleaseKey(engine::KeyCode::Escape);
        RunFor(0.3);
    }
};

TEST_F(RunPanelsTest, TheFirstMorningsTutorialPausesUntilEscOrAutoCloseEndsIt) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Tutorial());
    // The tutorial comes by the game's own clock, so the test polls for up to 60 s instead of
    // opening it by hand.
    ASSERT_TRUE(RunUntil([&] { return Tutorial()->IsVisible(); }, 60, 0.25, 0.05f)) << "no tutorial by day 1, 10:00";
    EXPECT_EQ(hub->_timeController->day, 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The hour is kept so that the 2 s below can prove the pause: frames go on running with
    // timeScale at 0, but the game's clock must not move.
    const float hours = hub->_timeController->hours;
    RunFor(2.0);
    EXPECT_TRUE(Tutorial()->IsVisible()) << "nobody closed it";
    EXPECT_FLOAT_EQ(hub->_timeController->hours, hours) << "the clock stands while it shows";
    // Esc on the first screen ends it.
    Esc();
    EXPECT_FALSE(Tutorial()->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // With nothing shown Esc opens the settings (paused); Esc again closes them.
    Esc();
    EXPECT_TRUE(UIMainManager::Instance()->settingPanel->IsVisible());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Esc();
    EXPECT_FALSE(UIMainManager::Instance()->settingPanel->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Unattended: the same tutorial ends after its three screens, a second each.
    PanelRegistry::SetAutoClose(true);
    Tutorial()->OpenTutorial(TutorialType::WoodChoppingTutorial);
    double took = 0;
    // Measures the tutorial in steps of 0.1 s. The first two passes run whether or not it is
    // visible, because a panel that is not up yet would end the loop at 0; the limit of 8 s stops
    // a tutorial that never closes.
    for (; took < 8 && (took < 0.2 || Tutorial()->IsVisible()); took += 0.1) RunFor(0.1, 0.05f);
    EXPECT_FALSE(Tutorial()->IsVisible());
    // Three screens of a second each give 3.0; anything from 2.3 to 3.7 passes, which leaves room
    // for the changes between screens and the 0.1 s steps.
    EXPECT_NEAR(took, 3.0, 0.7);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace

namespace {

TEST_F(RunPanelsTest, FoodAndBoosterVideosAndADeathUnderTheBoosterScreen) {
    ASSERT_TRUE(StartGame());
    UIMainManager* root = UIMainManager::Instance();
    // With fake rewards a watched video pays out during the tap itself, which is why the checks
    // after the taps below need no frames in between.
    Vantor::Ads::AdManager::Instance()->isFakeReward = true;
    Tarnwick::PlayerElements* elements = hub->_pThirdPersonController->playerElements.get();
    ASSERT_TRUE(elements && root->addHungerPanel && root->boosterPanel && root->infoPanel);

    // The food video at hunger 10: 60, and its button hides.
    elements->_hungerPoint = 10;
    // Hunger was written straight into the field, so the button is switched on by call as well and
    // the test does not depend on the game noticing the low value.
    root->infoPanel->ChangeAdsHungerButtonStatus(true);
    ASSERT_TRUE(root->infoPanel->btnAdsHunger->gameObject()->activeSelf());
    root->infoPanel->btnAdsHunger->Tap();
    RunFor(0.3);
    ASSERT_TRUE(root->addHungerPanel->IsVisible());
    ASSERT_TRUE(root->addHungerPanel->btnWatchAds->Tap());
    EXPECT_FLOAT_EQ(elements->_hungerPoint, 60);
    // The button goes at once with the reward, whereas the panel is given another 0.3 s to hide
    // before it is checked.
    EXPECT_FALSE(root->infoPanel->btnAdsHunger->gameObject()->activeSelf());
    RunFor(0.3);
    EXPECT_FALSE(root->addHungerPanel->IsVisible());

    // The booster screen takes the display; a video starts the row's booster; Esc closes it.
    root->infoPanel->btnBooster->Tap();
    RunFor(0.3);
    ASSERT_TRUE(root->boosterPanel->IsVisible());
    // The booster screen and the in-game display exclude each other: opening one hides the other,
    // and closing it with Esc brings the display back.
    EXPECT_FALSE(root->inGamePanel->IsVisible());
    auto* boosters = hub->_boosterManager.get();
    // The count is asserted first because slot 0 is indexed next.
    ASSERT_EQ(boosters->availableBoosters.size(), 3u);
    BoosterSlot* speed = boosters->availableBoosters[0].slotRef.get();
    ASSERT_TRUE(speed->activateBoosterBtn->Tap());
    EXPECT_TRUE(boosters->GetSpeedBoosterStatus());
    // Read before any frame runs after the tap, so the full five minutes are still on the label.
    EXPECT_EQ(speed->boosterBtn_RemainingTime_Text->text(), "05m00s");
    Esc();
    EXPECT_FALSE(root->boosterPanel->IsVisible());
    EXPECT_TRUE(root->inGamePanel->IsVisible());

    // A death while the booster screen shows: its hide does not bring the display back.
    root->boosterPanel->OpenBoosterPanel();
    RunFor(0.3);
    // The player dies while the booster screen still covers the display, so the later close
    // happens in a state where the display must stay hidden.
    hub->_pThirdPersonController->Die();
    RunFor(0.1);
    // Uncovering the display by call and closing the booster screen are two ways it could come
    // back. Both are tried after the death, and neither may show it.
    root->CoverHud(false);
    root->boosterPanel->CloseBoosterPanel();
    RunFor(0.5);
    EXPECT_FALSE(root->inGamePanel->IsVisible());
    EXPECT_FALSE(root->infoPanel->IsVisible());
}

}  // namespace

namespace {

// Each panel open at the narrowest, the usual and the widest window: every shown button lies
// inside the screen, clear of the panel's other buttons, and a tap at its centre reaches it.
TEST_F(RunPanelsTest, EveryPanelsButtonsFitAndStayClearAtEachWindowSize) {
    // Past the first day, whose timed tutorials would cover the panels of this long walk.
    engine::PlayerPrefs::SetInt("player_day", 2);
    ASSERT_TRUE(StartGame());
    UIMainManager* root = UIMainManager::Instance();
    struct Open {
        const char* name;
        Ostrel::UI::BaseUI* panel;
        // Brings the panel to the step whose buttons are checked; by default it is shown.
        std::function<void()> show;
    };
    // The chest panel is found by searching the scene, unlike the others, which come from
    // UIMainManager. Exactly one is required, so front() below is certain to be the right one.
    auto chests = engine::FindObjectsOfType<TreasureChestPanel>();
    ASSERT_EQ(chests.size(), 1u);
    AdsBonusRewardPanel* adBreak = root->adsBonusRewardPanel.get();
    const Open panels[] = {{"tutorial", root->tutorialPanel.get(), {}},
                           {"settings", root->settingPanel.get(), {}},
                           {"boosters", root->boosterPanel.get(), {}},
                           {"food", root->addHungerPanel.get(), {}},
                           {"level-up", root->levelUpPanel.get(), {}},
                           {"death", root->diePanel.get(), {}},
                           {"leaderboard", root->leaderBoardPanel.get(), {}},
                           {"ad break", adBreak,
                            [adBreak] {
                                // The three calls have to run in this order, as they take the
                                // panel from its first step to the one after the advertisement
                                // without playing one.
                                adBreak->Show();
                                adBreak->WatchAdsInter();
                                adBreak->OnCompletedInter();
                            }},
                           {"outfits", root->outfitPanel.get(), {}},
                           {"start skin", root->selectSkinPanel.get(), {}},
                           {"story", root->lineStoryPanel.get(), {}},
                           {"rating", root->ratingPanel.get(), [root] { root->ratingPanel->SetInfo(true); }},
                           {"treasure chest", chests.front(), {}},
                           {"inventory", root->inventoryPanel.get(), {}},
                           {"bag", root->bagPanel.get(), {}},
                           {"congratulation", root->congratPanel.get(), {}}};
    struct Size {
        int width, height;
    };
    // The width to height ratios are about 1.33, 1.78 and 2.37, so anchoring is tried at both
    // extremes and in between.
    for (Size size : {Size{800, 600}, Size{1280, 720}, Size{2560, 1080}}) {
        engine::Screen::SetResolution(size.width, size.height);
        for (const Open& open : panels) {
            // Adds the panel and size to every failure message below, for example "food at
            // 800x600"; without it a failing button could not be placed.
            SCOPED_TRACE(std::string(open.name) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
            ASSERT_TRUE(open.panel);
            if (open.show)
                open.show();
            else
                open.panel->Show();
            // Waits for the panel to finish showing and for layout to follow the new resolution,
            // since rectangles read earlier could be out of date.
            RunFor(0.4);
            std::vector<engine::Button*> buttons;
            // Hidden buttons are left out, and so are those inside a ScrollRect, whose content may
            // rightly lie beyond the visible area.
            for (engine::Button* b : open.panel->GetComponentsInChildren<engine::Button>())
                if (b->gameObject()->activeInHierarchy() && !b->GetComponentInParent<engine::ScrollRect>()) buttons.push_back(b);
            // Without this a panel that shows no buttons would pass, because the loops below would
            // have nothing to check.
            ASSERT_FALSE(buttons.empty());
            for (size_t i = 0; i < buttons.size(); ++i) {
                const engine::Rect r = testsupport::ScreenRect(buttons[i]->GetComponent<engine::RectTransform>());
                const std::string name = buttons[i]->gameObject()->name();
                // Half a pixel of tolerance on each side absorbs rounding: at 800 wide, a right
                // edge at 800.5 still passes and 801 does not.
                EXPECT_GE(r.xMin(), -0.5f) << name;
                EXPECT_GE(r.yMin(), -0.5f) << name;
                EXPECT_LE(r.xMax(), size.width + 0.5f) << name;
                EXPECT_LE(r.yMax(), size.height + 0.5f) << name;
                EXPECT_TRUE(buttons[i]->TapPoint()) << name << " cannot be tapped";
                // Starting at i + 1 compares each pair once and never a button with itself: three
                // buttons give 0-1, 0-2 and 1-2.
                for (size_t k = i + 1; k < buttons.size(); ++k)
                    EXPECT_FALSE(testsupport::Overlap(r, testsupport::ScreenRect(buttons[k]->GetComponent<engine::RectTransform>())))
                        << name << " overlaps " << buttons[k]->gameObject()->name();
            }
            // The panel must be gone before the next one opens, or its buttons could cover those
            // being tapped.
            open.panel->Hide();
            RunFor(0.4);
        }
    }
    // The resolution is set through a static call, so the default is put back for the tests that
    // follow.
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
