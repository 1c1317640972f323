/*
 * Checks UI widgets from parsing up to input: rich text split into styled runs, text measuring and
 * the kept runs, image fill geometry, and toggle and slider values. The parser cases call
 * RichText::Parse directly and need no scene, while the others build a canvas through the shared
 * UI fixture and put widgets on it. Taps are given as screen points, so a tap has to find its
 * widget before the value and the change event can be compared.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFind.h"
#include "tests/engine/ui/UiTestBase.h"

using namespace engine;

class WidgetTest : public UiTestBase {};

TEST(RichTextTest, TagsBecomeRuns) {
    const Color white = Color::white();
    struct Expect { std::string text; Color color; float size; bool bold; int line; };
    struct Case { const char* in; std::vector<Expect> runs; };
    const Color red(1, 0, 0, 1);
    const Case cases[] = {
        {"plain", {{"plain", white, 20, false, 0}}},
        {"a<color=#FF0000>b</color>c", {{"a", white, 20, false, 0}, {"b", red, 20, false, 0}, {"c", white, 20, false, 0}}},
        {"<color=red>x</color>", {{"x", red, 20, false, 0}}},
        {"<color=#FF000080>x", {{"x", Color(1, 0, 0, 128.0f / 255.0f), 20, false, 0}}},  // open to the end
        {"<size=50%>s</size><size=30>t</size>", {{"s", white, 10, false, 0}, {"t", white, 30, false, 0}}},
        {"<size=200%><size=50%>n</size></size>", {{"n", white, 20, false, 0}}},
        {"<b>B</b> n", {{"B", white, 20, true, 0}, {" n", white, 20, false, 0}}},
        {"one\ntwo", {{"one", white, 20, false, 0}, {"two", white, 20, false, 1}}},
        {"a\n\nb", {{"a", white, 20, false, 0}, {"", white, 20, false, 1}, {"b", white, 20, false, 2}}},
        // Not tags: left as text.
        {"<u>x</u>", {{"<u>x</u>", white, 20, false, 0}}},
        {"</color>x", {{"</color>x", white, 20, false, 0}}},
        {"<color=nocolour>x", {{"<color=nocolour>x", white, 20, false, 0}}},
        {"<size=abc>x", {{"<size=abc>x", white, 20, false, 0}}},
        {"a < b", {{"a < b", white, 20, false, 0}}},
    };
    for (const Case& c : cases) {
        const auto runs = RichText::Parse(c.in, white, 20);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the
        // parsed count.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.in;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.in;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.in;
            EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size) << c.in;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.in;
            EXPECT_EQ(runs[i].line, c.runs[i].line) << c.in;
        }
    }
}

TEST_F(WidgetTest, TextPlainTextAndSize) {
    Canvas* canvas = MakeCanvas();
    auto* text = MakeRect(canvas, "Label", {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Need <color=#FF0000>3</color> logs\n<size=50%>(hint)</size>\n");
    EXPECT_EQ(text->GetPlainText(), "Need 3 logs\n(hint)\n");
    // The widest line decides: "Need 3 logs" is 11 characters at 10 each, 110, against 6 * 5 = 30
    // for the half-size "(hint)". Tags take no width.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 11 * 10.0f);  // half the size per character
    // Line heights add up: 20, then 10 for the half-size line, then 20 for the empty line that the
    // trailing newline opens at the base size.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20 + 10 + 20);
    text->SetSupportRichText(false);
    EXPECT_EQ(text->GetPlainText(), text->text());
    Text::SetMeasurer([](const Text&) { return Vector2(7, 9); });
    EXPECT_EQ(text->preferredWidth(), 7.0f);
    // The measurer is static and so shared by every Text; left in place it would change the sizes
    // seen by later tests.
    Text::SetMeasurer(nullptr);
}

// The runs are kept between draws; each thing they are made from gives new ones when it changes.
TEST_F(WidgetTest, TextRunsFollowEveryChangeOfWhatTheyAreMadeFrom) {
    Canvas* canvas = MakeCanvas();
    auto* text = MakeRect(canvas, "Label", {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("a <b>b</b>");
    ASSERT_EQ(text->GetRuns().size(), 2u);
    // Comparing addresses shows that the list was not rebuilt. The pointer is not used after the
    // next setter, which may replace the runs.
    const TextRun* first = &text->GetRuns()[0];
    EXPECT_EQ(&text->GetRuns()[0], first) << "unchanged: the same runs";
    text->SetText("a <b>c</b>");
    EXPECT_EQ(text->GetRuns()[1].text, "c");
    text->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(text->GetRuns()[0].color, Color(0, 1, 0, 1));
    text->SetFontSize(30);
    EXPECT_FLOAT_EQ(text->GetRuns()[0].size, 30.0f);
    text->SetFontStyle(FontStyle::Bold);
    EXPECT_TRUE(text->GetRuns()[0].bold);
    text->SetSupportRichText(false);
    ASSERT_EQ(text->GetRuns().size(), 1u);
    EXPECT_EQ(text->GetRuns()[0].text, "a <b>c</b>");
}

TEST_F(WidgetTest, ImageFillIsClampedAndCutsItsRectangle) {
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeImage(canvas, "Hunger", {0, 0}, {200, 20});
    struct Case { float in, out; };
    // Amounts are held to 0..1, and NaN has to end as 0 even though it fails every comparison a
    // plain clamp would make.
    for (const Case c : {Case{0.25f, 0.25f}, {-1, 0}, {3, 1}, {std::nanf(""), 0}}) {
        bar->SetFillAmount(c.in);
        EXPECT_EQ(bar->fillAmount(), c.out);
    }
    bar->SetFillAmount(0.25f);
    EXPECT_EQ(bar->FilledRect(), Rect(-100, -10, 200, 20));  // not a filled image
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // The 200 by 20 rectangle is centred on its origin, so it starts at -100, -10. A quarter of
    // the width is 50, measured from the left edge for origin 0.
    EXPECT_EQ(bar->FilledRect(), Rect(-100, -10, 50, 20));
    bar->SetFillOrigin(1);
    // Origin 1 fills from the opposite edge: the right side is at 100, so the part starts at 100 -
    // 50 = 50.
    EXPECT_EQ(bar->FilledRect(), Rect(50, -10, 50, 20));
    bar->SetFillMethod(Image::FillMethod::Vertical);
    bar->SetFillOrigin(0);
    EXPECT_EQ(bar->FilledRect(), Rect(-100, -10, 200, 5));
    bar->SetFillOrigin(5);  // wrapped into the method's two origins
    EXPECT_EQ(bar->fillOrigin(), 1);
    bar->SetFillMethod(Image::FillMethod::Radial360);
    // The radial method has four origins, so -1 wraps to 3 rather than staying negative.
    bar->SetFillOrigin(-1);
    EXPECT_EQ(bar->fillOrigin(), 3);
}

TEST_F(WidgetTest, ToggleAndSlider) {
    Canvas* canvas = MakeCanvas();
    auto* toggle = MakeImage(canvas, "Sound", {0, 0}, {50, 50})->gameObject()->AddComponent<Toggle>();
    Image* check = MakeImage(toggle, "Check", {0, 0}, {40, 40});
    // The check mark lies over the middle of the toggle; taken out of hit testing, it lets the
    // centre tap land on the toggle's own image.
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_EQ(UiTapScreenPoint(Centre()), toggle->gameObject());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOn(false);  // no change, no event
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    // Only the tap is in the list: the toggle starts on, the tap turns it off, and neither of the
    // two calls after it notifies.
    EXPECT_EQ(changes, std::vector<bool>{false});

    auto* slider = MakeImage(canvas, "Volume", {0, -200}, {200, 20})->gameObject()->AddComponent<Slider>();
    slider->SetRange(0, 10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetValue(25);
    EXPECT_EQ(slider->value(), 10.0f);
    slider->SetWholeNumbers(true);
    // 0.34 of the range 0 to 10 is 3.4, which whole numbers round to 3.
    slider->SetNormalizedValue(0.34f);
    EXPECT_EQ(slider->value(), 3.0f);
    // The bar is 200 wide around x 640, so 690 lies 150 of 200 along: 0.75 * 10 = 7.5, rounded to
    // 8.
    UiTapScreenPoint({640 + 50, 160});  // three quarters along
    EXPECT_NEAR(slider->value(), 8.0f, 1e-5f);
    // Listeners receive the value after clamping and rounding, 10 and not 25. Switching to whole
    // numbers adds no event, as 10 is already whole.
    EXPECT_EQ(values, (std::vector<float>{10, 3, 8}));
}
