/*
 * Checks two static text helpers of the host: the advertisement line and the wrapping of long
 * messages.
 */
#include <gtest/gtest.h>

#include "engine/desktop/DesktopHost.h"

TEST(AdOverlay, TheLineNamesThePlacementOnlyWhenThereIsOne) {
    EXPECT_EQ(engine::DesktopHost::AdOverlayText("revive", 2.6), "Advertisement (revive) - closes in 3 s");
    EXPECT_EQ(engine::DesktopHost::AdOverlayText("", 3.0), "Advertisement - closes in 3 s");
    EXPECT_EQ(engine::DesktopHost::AdOverlayText("", 0.0), "Advertisement - closes in 0 s");
}

TEST(ErrorBox, LongMessagesAreWrappedAtBlanks) {
    using engine::DesktopHost;
    // Adding "three" to "one two" would make 13 characters, over 9, so it moves down.
    EXPECT_EQ(DesktopHost::WrapLines("one two three four", 9), "one two\nthree\nfour");
    // A word longer than the width stays whole, and the existing line break is kept.
    EXPECT_EQ(DesktopHost::WrapLines("head:\nabcdefghijkl x", 5), "head:\nabcdefghijkl\nx");
    EXPECT_EQ(DesktopHost::WrapLines("short", 80), "short");
}
