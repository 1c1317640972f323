// The panels of a run on the game scene: the day-1 tutorial, Esc and auto-close.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "game/core/Controllers/TimeController.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Time;

class RunPanelsTest : public testsupport::GameSceneFixture {
protected:
    RunPanelsTest() {
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
        engine::PlayerPrefs::SetInt("choosed_skin", 1);
    }
    ~RunPanelsTest() override { PanelRegistry::SetAutoClose(false); }
    TutorialPanel* Tutorial() const { return UIMainManager::Instance()->tutorialPanel.get(); }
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
    ASSERT_TRUE(RunUntil([&] { return Tutorial()->IsVisible(); }, 60, 0.25, 0.05f)) << "no tutorial by day 1, 10:00";
    EXPECT_EQ(hub->_timeController->day, 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const float hours = hub->_timeController->hours;
    RunFor(2.0);
    EXPECT_TRUE(Tutorial()->IsVisible()) << "nobody closed it";
    EXPECT_FLOAT_EQ(hub->_timeController->hours, hours) << "the clock stands while it shows";
    // Esc on the first screen ends it.
    Esc();
    EXPECT_FALSE(Tutorial()->IsVisible());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // With nothing shown Esc goes to the settings (its button stays hidden while they are not built).
    Esc();
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Unattended: the same tutorial ends after its three screens, a second each.
    PanelRegistry::SetAutoClose(true);
    Tutorial()->OpenTutorial(TutorialType::WoodChoppingTutorial);
    double took = 0;
    for (; took < 8 && (took < 0.2 || Tutorial()->IsVisible()); took += 0.1) RunFor(0.1, 0.05f);
    EXPECT_FALSE(Tutorial()->IsVisible());
    EXPECT_NEAR(took, 3.0, 0.7);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
