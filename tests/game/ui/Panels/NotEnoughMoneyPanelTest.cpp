/*
 * Checks on both sides of the two-second mark that the notice hides itself, and that a later
 * showing gets its full time.
 */
#include "game/ui/Panels/NotEnoughMoneyPanel.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UiGameFixture.h"

namespace {

class NotEnoughMoneyPanelTest : public uitest::UiGameTest {};

TEST_F(NotEnoughMoneyPanelTest, HidesTwoSecondsAfterItShowedAlsoWhenShownAgain) {
    auto* notice = MakePanel<NotEnoughMoneyPanel>("Notice");
    Step();
    notice->SetInfo();
    RunFor(1.0);
    EXPECT_TRUE(notice->IsVisible());
    notice->SetInfo();  // does not extend it
    // This is 2.1 seconds after the first call but only 1.1 after the second.
    RunFor(1.1);
    EXPECT_FALSE(notice->IsVisible());
    RunFor(0.5);
    notice->SetInfo();
    RunFor(1.9);
    EXPECT_TRUE(notice->IsVisible());
    RunFor(0.2);
    EXPECT_FALSE(notice->IsVisible());
}

}  // namespace
