/*
 * Checks colour parsing and printing, arithmetic, blending and the conversion to and from HSV.
 * Colours hold floats that may leave the range 0 to 1, as a sum does, while Color32 and the hex
 * strings hold bytes. Several cases therefore pin where values are clamped and where a half is
 * rounded or cut off.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, ParseHtmlString) {
    struct Case { const char* text; bool ok; Color32 expected; };
    // Three or four digits are doubled, so F80 becomes FF 88 00, which is 255, 136, 0. Alpha is
    // 255 when the text gives none.
    const Case cases[] = {
        {"#FF0000", true, {255, 0, 0, 255}},
        {"#00ff8080", true, {0, 255, 128, 128}},
        {"#F80", true, {255, 136, 0, 255}},
        {"#F808", true, {255, 136, 0, 136}},
        {"#123456", true, {0x12, 0x34, 0x56, 255}},
        {"red", true, {255, 0, 0, 255}},
        {"Cyan", true, {0, 255, 255, 255}},
        {"darkblue", true, {0, 0, 160, 255}},
        {"lightblue", true, {173, 216, 230, 255}},
        {"orange", true, {255, 165, 0, 255}},
        {"grey", true, {128, 128, 128, 255}},
        {"green", true, {0, 128, 0, 255}},
        {"lime", true, {0, 255, 0, 255}},
        {"magenta", true, {255, 0, 255, 255}},
        {"", false, {}},
        {"#", false, {}},
        {"#12", false, {}},
        {"#12345", false, {}},
        {"#1234567", false, {}},
        {"#123456789", false, {}},
        {"#GG0000", false, {}},
        {"FF0000", false, {}},
        {"gray", false, {}},  // only the listed names
        {"notacolor", false, {}},
        {" red", false, {}},
    };
    for (const Case& c : cases) {
        // Set to a value beforehand so that a failed parse that wrote to it would be noticed.
        Color out = Color(0.25f, 0.5f, 0.75f, 1.0f);
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(Color32(out), c.expected) << c.text << " " << Color32(out).ToString();
        } else {
            EXPECT_EQ(out, Color(0.25f, 0.5f, 0.75f, 1.0f)) << c.text;  // untouched on failure
        }
    }
}

TEST(ColorTest, HtmlStringsRoundTrip) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red()), "FF0000");
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0.5f, 1, 0)), "0080FF00");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.2f)), "FF0033");  // clamped
    for (const char* hex : {"1A2B3C4D", "00000000", "FFFFFFFF", "7F807F80"}) {
        Color c;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(std::string("#") + hex, c));
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c), hex);
    }
}

TEST(ColorTest, ArithmeticAndLerp) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(0.1f, 0.1f, 0.1f, 0.1f), 2.0f), Color(0.2f, 0.2f, 0.2f, 0.2f));
    EXPECT_EQ(Color::red() * Color::gray(), Color(0.5f, 0, 0, 1));
    // Sums aren't clamped, and alpha adds up as well, 1 + 1 = 2.
    EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color32(Color(0.5f, 0.5f, 0.5f, 1)), Color32(128, 128, 128, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    // Here a half is cut off, 127.5 to 127, while the conversion from Color above rounds 127.5 up
    // to 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), Color32(100, 50, 25, 127));
    EXPECT_THROW((void)Color()[4], std::out_of_range);
}

TEST(ColorTest, HsvRoundTrip) {
    struct Case { Color rgb; float h, s, v; };
    // For (0.5, 0.25, 0.5) the value is the maximum 0.5, saturation is 0.25 / 0.5 = 0.5 and the
    // hue is 300 of 360 degrees, 5/6. Grey and black have no hue and give 0.
    for (const Case& c : {Case{Color::red(), 0, 1, 1}, Case{Color::green(), 1.0f / 3.0f, 1, 1},
                          Case{Color::blue(), 2.0f / 3.0f, 1, 1}, Case{Color(0.5f, 0.25f, 0.5f), 5.0f / 6.0f, 0.5f, 0.5f},
                          Case{Color::gray(), 0, 0, 0.5f}, Case{Color::black(), 0, 0, 0}}) {
        // Outside the valid range, so an output that is left unwritten fails the checks.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.ToString();
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb) << c.rgb.ToString();
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red());  // hue wraps
    // With the last argument false a value of 2 is clamped to 1.
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white());
}

}  // namespace
}  // namespace engine
