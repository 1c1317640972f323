/*
 * Follows tutorials from the request to the closed panel: waiting for other popups, pausing the
 * game, stepping through the screens and closing by hand or by the registry's auto close. The
 * fixture builds a tutorial panel and a settings panel under one root, and registers the tutorial
 * with a panel registry. Tests fill the screen lists themselves and read them back as strings of 0
 * and 1. Time scale and the auto close switch are global, so the destructor resets them.
 */
#include "game/ui/Tutorial/TutorialPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "tests/game/ui/UiGameFixture.h"

using namespace engine;

namespace {

class TutorialPanelTest : public uitest::UiGameTest {
protected:
    TutorialPanelTest() {
        Lifecycle::Batch batch;
        MakeRoot();
        registry = rootCanvas->gameObject()->AddComponent<PanelRegistry>();
        tutorial = MakePanel<TutorialPanel>("Tutorial", {600, 400});
        root->tutorialPanel = tutorial;
        tutorial->btnNextScreen = MakeButton(tutorial, "Next", {120, -150});
        tutorial->btnClose = MakeButton(tutorial, "Close", {-120, -150});
        settings = MakePanel<SettingPanel>("Settings");
        root->settingPanel = settings;
        Ref<TutorialPanel> self(tutorial);
        // The button is looked up through a function at the time it is needed, and the function
        // gives null once the panel is gone.
        registry->Register({tutorial->gameObject(), tutorial->btnClose,
                            [self]() -> Button* { return self ? self->AutoCloseButton() : nullptr; }, true, {}});
    }
    ~TutorialPanelTest() override {
        PanelRegistry::SetAutoClose(false);
        Time::SetTimeScale(1);
    }
    void Screens(std::vector<Ref<GameObject>>& list, int count) {
        list.clear();
        for (int i = 0; i < count; ++i) list.emplace_back(MakeRect(tutorial, ("Screen" + std::to_string(i)).c_str(), {0, 0}, {10, 10})->gameObject());
    }
    // Which screens of the list are active, as a string of 0 and 1.
    static std::string Active(const std::vector<Ref<GameObject>>& list) {
        // The first screen is the leftmost character, so "010" means that only the second of three
        // is active.
        std::string s;
        for (const auto& go : list) s += go->activeSelf() ? '1' : '0';
        return s;
    }
    bool NextShown() const { return tutorial->btnNextScreen->gameObject()->activeSelf(); }

    PanelRegistry* registry = nullptr;
    TutorialPanel* tutorial = nullptr;
    SettingPanel* settings = nullptr;
};

TEST_F(TutorialPanelTest, NextWalksTheScreensAndHidesOnTheLast) {
    struct Case {
        int screens;
        std::vector<std::string> states;  // after opening, then after each Next
        std::vector<bool> nextShown;
    };
    // Both lists of a case share one index: entry i holds the screens and the Next button after i
    // taps. Three screens thus take two taps and give three states.
    for (const Case& c : {Case{1, {"1"}, {false}}, Case{2, {"10", "01"}, {true, false}},
                          Case{3, {"100", "010", "001"}, {true, true, false}}}) {
        SCOPED_TRACE(c.screens);
        Screens(tutorial->choppingTreeTutorial, c.screens);
        Screens(tutorial->wolfAttackTutorial, 2);
        // Opening the wood chopping tutorial has to clear the other tutorial's list as well, hence
        // the "00" expected below.
        tutorial->wolfAttackTutorial[1]->SetActive(true);  // left over from an earlier tutorial
        Step();
        tutorial->OpenTutorial(TutorialType::WoodChoppingTutorial);
        RunFor(0.1);
        EXPECT_EQ(Active(tutorial->wolfAttackTutorial), "00");
        for (size_t i = 0; i < c.states.size(); ++i) {
            EXPECT_EQ(Active(tutorial->choppingTreeTutorial), c.states[i]);
            EXPECT_EQ(NextShown(), c.nextShown[i]);
            if (NextShown()) {
                EXPECT_TRUE(tutorial->btnNextScreen->Tap());
            }
        }
        // Past the end nothing changes.
        tutorial->NextScreen(tutorial->choppingTreeTutorial);
        EXPECT_EQ(Active(tutorial->choppingTreeTutorial), c.states.back());
        // Closing also readies the next case, which needs a hidden panel and a running game to
        // start from.
        EXPECT_TRUE(tutorial->btnClose->Tap());
        RunFor(0.1);
        EXPECT_FALSE(tutorial->IsVisible());
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

TEST_F(TutorialPanelTest, WaitsForOtherPopupsThenPausesAndShowsOnce) {
    Screens(tutorial->choppingTreeTutorial, 3);
    Screens(tutorial->wolfAttackTutorial, 2);
    Step();
    // The visible settings panel is the popup that holds the tutorial back.
    settings->Show();
    RunFor(0.2);
    tutorial->OpenTutorial(TutorialType::WoodChoppingTutorial);
    tutorial->OpenTutorial(TutorialType::WolfAttackTutorial);  // replaces the wait
    RunFor(1.0);
    EXPECT_FALSE(tutorial->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the game runs while the tutorial waits";
    Time::SetTimeScale(0);  // the wait also checks while paused
    settings->Hide();
    RunFor(0.2);
    EXPECT_TRUE(tutorial->IsVisible());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Active(tutorial->wolfAttackTutorial), "10");
    EXPECT_EQ(Active(tutorial->choppingTreeTutorial), "000");
    int shows = 0;
    // Added when the panel is already up, so a count above zero could only come from a second
    // show.
    tutorial->UiElement()->OnInAnimationsStart.AddListener([&] { ++shows; });
    RunFor(1.0);
    EXPECT_EQ(shows, 0) << "one wait, one show";
}

TEST_F(TutorialPanelTest, AutoCloseEndsAThreeScreenTutorialInAboutThreeSeconds) {
    Screens(tutorial->choppingTreeTutorial, 3);
    Step();
    PanelRegistry::SetAutoClose(true);
    tutorial->OpenTutorial(TutorialType::WoodChoppingTutorial);
    double took = 0;
    // The panel may not be visible yet in the first 0.1 s, so visibility ends the loop only after
    // that. The limit of 6 s stops the loop if the panel never closes.
    for (; took < 6 && (took < 0.1 || tutorial->IsVisible()); took += 0.05) RunFor(0.05, 0.05f);
    EXPECT_FALSE(tutorial->IsVisible());
    // Three screens take two Next presses and one Close, so about one second for each press.
    EXPECT_NEAR(took, 3.0, 0.5);
    // Closing hides the panel but leaves its last screen active.
    EXPECT_EQ(Active(tutorial->choppingTreeTutorial), "001");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
