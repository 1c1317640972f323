/*
 * Checks a table that gives sprite names a colour and a caption, including its answers for names
 * without a row and the mixing with an image's own colour.
 */
#include "engine/ui/SpriteTints.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::SpriteTints;

TEST(SpriteTintsTest, RowsGiveTheirColourAndCaptionAndUnknownNamesASteadyHashedColour) {
    SpriteTints tints;
    tints.Set("icon_axe", Color(0.5f, 0.3f, 0.1f), "Axe 2");
    tints.Set("button_green", Color(0, 1, 0));
    EXPECT_EQ(tints.ColorOf("icon_axe"), Color(0.5f, 0.3f, 0.1f));
    EXPECT_EQ(tints.CaptionOf("icon_axe"), "Axe 2");
    EXPECT_EQ(tints.CaptionOf("button_green"), "");
    tints.Set("icon_axe", Color(1, 0, 0), "Axe 3");  // a later row replaces
    EXPECT_EQ(tints.CaptionOf("icon_axe"), "Axe 3");
    EXPECT_EQ(tints.size(), 2u);

    // Unknown: no caption, an opaque colour that depends on the name only.
    EXPECT_EQ(tints.Find("icon_revolver"), nullptr);
    EXPECT_EQ(tints.CaptionOf("icon_revolver"), "");
    const Color a = tints.ColorOf("icon_revolver"), b = tints.ColorOf("icon_log");
    // A fresh, empty table must give the same colour, so the result cannot depend on the rows set
    // above or on earlier lookups.
    EXPECT_EQ(a, SpriteTints().ColorOf("icon_revolver"));
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(a.a, 1.0f);
    EXPECT_GT(a.maxColorComponent(), 0.5f);  // visible on the dark slots
}

TEST(SpriteTintsTest, AnImageColourTintsItsSpriteAndWithoutASpriteIsItself) {
    SpriteTints tints;
    tints.Set("s", Color(0.8f, 0.4f, 0.2f, 1));
    // Channels multiply one by one, alpha included: 0.8 x 0.5 = 0.4 for red and 1 x 0.5 = 0.5 for
    // alpha.
    EXPECT_EQ(tints.DrawColor("s", Color(0.5f, 1, 1, 0.5f)), Color(0.4f, 0.4f, 0.2f, 0.5f));
    EXPECT_EQ(tints.DrawColor("", Color(0.1f, 0.2f, 0.3f)), Color(0.1f, 0.2f, 0.3f));
}

}  // namespace
