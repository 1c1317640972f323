/*
 * Pins the advertisement countdown line, where a placement adds its name in brackets and 2.6
 * seconds reads as 3.
 */
#include <gtest/gtest.h>

#include "engine/desktop/DesktopHost.h"

TEST(AdOverlay, TheLineNamesThePlacementOnlyWhenThereIsOne) {
    EXPECT_EQ(engine::DesktopHost::AdOverlayText("revive", 2.6), "Advertisement (revive) - closes in 3 s");
    EXPECT_EQ(engine::DesktopHost::AdOverlayText("", 3.0), "Advertisement - closes in 3 s");
    EXPECT_EQ(engine::DesktopHost::AdOverlayText("", 0.0), "Advertisement - closes in 0 s");
}
