/*
 * Builds small rect trees with layout groups, lets a frame run and compares the sizes and
 * positions the children were given. Layout happens within the frame, after Update and before
 * end-of-frame coroutines resume, so a test changes components, calls Step and then reads the
 * rects; one test forces the rebuild instead. Placed children are measured from the parent's upper
 * left corner to their own centre, which makes y negative and adds half the child's size. The last
 * test counts the canvases laid out in a frame.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/routine/Routine.h"
#include "tests/engine/ui/UiTestBase.h"

using namespace engine;

namespace {
// Adds rows in its Update and measures them at the end of the same frame.
class RowAdder : public Component {
public:
    // Has to be set before the first Update, which uses it without a check.
    RectTransform* content = nullptr;
    float measured = -1.0f;
    bool done = false;
    void Update() override {
        if (done) return;
        // Without this, each further frame would add three more rows and change the height being
        // measured.
        done = true;
        for (int i = 0; i < 3; ++i) {
            GameObject* row = GameObject::Create("Row", content->transform());
            row->AddComponent<RectTransform>();
            row->AddComponent<LayoutElement>()->SetPreferredHeight(30);
        }
        StartCoroutine(Measure());
    }
    Routine Measure() {
        // Suspends until this frame's layout is done, so the new rows already count in the height
        // without a forced rebuild.
        co_await WaitForEndOfFrame{};
        measured = content->rect().height;
    }
};
}  // namespace

class LayoutTest : public UiTestBase {
public:
    // Children are made in sibling order, which is the order the groups place them in, so an index
    // into the result is also the place in the layout.
    std::vector<RectTransform*> Children(Component* parent, int n, Vector2 size = {10, 10}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(MakeRect(parent, ("Item" + std::to_string(i)).c_str(), {0, 0}, size));
        return out;
    }
};

TEST_F(LayoutTest, GridPlacesCellsByConstraintSpacingAndPadding) {
    struct Case {
        const char* what;
        GridLayoutGroup::Constraint constraint;
        int count;
        float width;
        GridLayoutGroup::Corner corner;
        int index;
        Vector2 cell;  // column and row expected for child `index`
    };
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    // Flexible takes as many columns as fit beside the left padding of 20: three need 320 of the
    // 380 left in 400, four need 430 of the 480 left in 500. With three columns, child 4 is in
    // column 4 % 3 = 1 and row 4 / 3 = 1. From the lower left, child 0 lands in row 2, the last of
    // three.
    const Case cases[] = {
        {"three columns", C::FixedColumnCount, 3, 400, K::UpperLeft, 4, {1, 1}},
        {"three columns, last", C::FixedColumnCount, 3, 400, K::UpperLeft, 6, {0, 2}},
        {"flexible in 400 fits three", C::Flexible, 0, 400, K::UpperLeft, 4, {1, 1}},
        {"flexible in 500 fits four", C::Flexible, 0, 500, K::UpperLeft, 4, {0, 1}},
        {"two rows", C::FixedRowCount, 2, 400, K::UpperLeft, 5, {1, 1}},  // 7 items in 2 rows: 4 columns
        {"from the upper right", C::FixedColumnCount, 3, 400, K::UpperRight, 0, {2, 0}},
        {"from the lower left", C::FixedColumnCount, 3, 400, K::LowerLeft, 0, {0, 2}},
        {"constraint below one counts as one", C::FixedColumnCount, 0, 400, K::UpperLeft, 3, {0, 3}},
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas();
        RectTransform* slots = MakeRect(canvas, "Slots", {0, 0}, {c.width, 300});
        auto* grid = slots->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        // The order is left, right, top, bottom: 20 on the left and 15 on top.
        grid->SetPadding({20, 0, 15, 0});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        auto items = Children(slots, 7);
        Step();
        RectTransform* item = items[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(item->sizeDelta(), Vector2(100, 50)) << c.what;
        EXPECT_EQ(item->anchorMin(), Vector2(0, 1)) << c.what;
        // Cells repeat every 100 + 10 across and 50 + 5 down, and 50 and 25 lead to the centre.
        // Cell (1, 1) is expected at (180, -95).
        const Vector2 expected(20 + 110 * c.cell.x + 50, -(15 + 55 * c.cell.y) - 25);
        EXPECT_EQ(item->anchoredPosition(), expected) << c.what << ": " << item->anchoredPosition().ToString();
        // Each case builds its own canvas; removing it keeps it out of the next case's layout.
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(LayoutTest, GridPreferredHeightGrowsContentWithAFitter) {
    Canvas* canvas = MakeCanvas();
    RectTransform* content = MakeRect(canvas, "Content", {0, 0}, {340, 0});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({20, 20});
    grid->SetPadding({0, 0, 10, 10});
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Three cells and two gaps take 3 * 100 + 2 * 20 = 340, the whole width, so an exact fit has
    // to count as fitting.
    Children(content, 24);  // 3 columns fit in 340: 8 rows
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Eight rows of 100, seven gaps of 20 and padding at both ends make 960. The content began at
    // height 0, so all of it comes from the fitter.
    EXPECT_EQ(content->rect().height, 10 + 8 * 120 - 20 + 10.0f);
}

TEST_F(LayoutTest, VerticalGroupStacksChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* list = MakeRect(canvas, "List", {0, 0}, {200, 500});
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({5, 5, 10, 0});
    v->SetSpacing(4);
    v->SetChildControlHeight(false);
    v->SetChildForceExpandHeight(false);
    auto items = Children(list, 4, {10, 50});
    items[1]->SetSizeDelta({10, 30});
    items[2]->gameObject()->SetActive(false);  // inactive children are skipped
    items[3]->SetSizeDelta({10, 20});
    MakeRect(list, "Ignored", {0, 0}, {10, 10})->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Step();
    // Width controlled and expanded: 200 - 10 of padding, centred 5 + 95 from the left.
    EXPECT_EQ(items[0]->sizeDelta(), Vector2(190, 50));
    EXPECT_EQ(items[0]->anchoredPosition(), Vector2(100, -35));
    EXPECT_EQ(items[1]->anchoredPosition(), Vector2(100, -(10 + 54) - 15.0f));
    EXPECT_EQ(items[3]->anchoredPosition(), Vector2(100, -(10 + 54 + 34) - 10.0f));
    EXPECT_EQ(list->transform()->Find("Ignored")->gameObject()->GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, 0));

    // World placement: the first child's top edge sits 10 below the list's top edge.
    std::array<Vector3, 4> c;
    items[0]->GetWorldCorners(c);
    // Corner 1 is the upper left. The list is 500 high around y 360, so its top is at 610 and the
    // child's at 600.
    EXPECT_EQ(c[1].y, 360 + 250 - 10.0f);

    // Controlled heights: preferred sizes, and the free space goes to the flexible child.
    v->SetChildControlHeight(true);
    items[2]->gameObject()->SetActive(true);
    for (auto* it : items) it->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(40);
    items[1]->GetComponent<LayoutElement>()->SetFlexibleHeight(1);
    Step();
    // Padding, four heights of 40 and three gaps take 182 of 500, which leaves 318. The flexible
    // child grows to 358, and the last one ends exactly at the bottom with its centre at -480.
    const float free = 500 - (10 + 4 * 40 + 3 * 4);
    EXPECT_EQ(items[0]->sizeDelta().y, 40.0f);
    EXPECT_EQ(items[1]->sizeDelta().y, 40 + free);
    EXPECT_EQ(items[3]->anchoredPosition().y, -(10 + 40 + 4 + 40 + free + 4 + 40 + 4) - 20.0f);
}

TEST_F(LayoutTest, HorizontalGroupAlignsContentThatDoesNotFill) {
    Canvas* canvas = MakeCanvas();
    RectTransform* row = MakeRect(canvas, "Row", {0, 0}, {300, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    h->SetSpacing(10);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    auto items = Children(row, 2, {50, 20});
    Step();
    // 110 of content centred in 300: starts 95 from the left; rows centred vertically.
    EXPECT_EQ(items[0]->anchoredPosition(), Vector2(95 + 25, -50));
    EXPECT_EQ(items[1]->anchoredPosition(), Vector2(95 + 60 + 25, -50));
    // Layout follows sibling order.
    items[1]->transform()->SetAsFirstSibling();
    Step();
    // Now first, it takes the place items[0] had, with its centre at 120.
    EXPECT_EQ(items[1]->anchoredPosition().x, 95 + 25.0f);
}

TEST_F(LayoutTest, LayoutIsDoneBeforeTheEndOfTheFrame) {
    Canvas* canvas = MakeCanvas();
    RectTransform* content = MakeRect(canvas, "Content", {0, 0}, {200, 0});
    auto* v = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(5);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* adder = GameObject::Create("Adder")->AddComponent<RowAdder>();
    adder->content = content;
    Step();
    // Three rows of 30 and two gaps of 5 make 100, measured within the single Step. The third
    // row's top is at 70 and its centre at 85.
    EXPECT_EQ(adder->measured, 3 * 30 + 2 * 5.0f);
    EXPECT_EQ(content->transform()->GetChild(2)->gameObject()->GetComponent<RectTransform>()->anchoredPosition().y, -(70 + 15.0f));
}

// Only a canvas in which something changed is laid out, once; a still frame lays out nothing.
TEST_F(LayoutTest, OnlyAChangedCanvasIsLaidOut) {
    Canvas* a = MakeCanvas("A");
    Canvas* b = MakeCanvas("B", 1);
    RectTransform* content = MakeRect(a, "Content", {0, 0}, {200, 0});
    content->gameObject()->AddComponent<VerticalLayoutGroup>();
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* label = MakeRect(content, "Label", {0, 0}, {200, 20})->gameObject()->AddComponent<Text>();
    // One line at this size is 20 high, so the content is first 20 + 30 = 50, and 70 once a second
    // line is added.
    label->SetFontSize(20);
    label->SetText("one");
    RectTransform* row = MakeRect(content, "Row", {0, 0}, {200, 30});
    row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    MakeImage(b, "Icon", {0, 0}, {10, 10});
    UiSystem& ui = app.GetSubsystem<UiSystem>();
    Step();
    EXPECT_EQ(content->rect().height, 20 + 30.0f);
    const std::size_t drawn = ui.drawList().size();

    Step();
    // The count covers the latest frame only and is not a running total.
    EXPECT_EQ(ui.canvasesLaidOut(), 0);
    label->SetText("one");  // the same text changes nothing
    Step();
    EXPECT_EQ(ui.canvasesLaidOut(), 0);
    EXPECT_EQ(ui.drawList().size(), drawn);

    label->SetText("one\ntwo");
    Step();
    // Only canvas A holds the label, so B is left alone.
    EXPECT_EQ(ui.canvasesLaidOut(), 1);
    EXPECT_EQ(content->rect().height, 40 + 30.0f);

    row->gameObject()->SetActive(false);  // an activation
    Step();
    EXPECT_EQ(ui.canvasesLaidOut(), 1);
    EXPECT_EQ(content->rect().height, 40.0f);
    // The row has no graphic of its own, so hiding it changes the layout but not the length of the
    // draw list.
    EXPECT_EQ(ui.drawList().size(), drawn);

    // Both canvases depend on the screen size, so this one change lays out both.
    Screen::SetResolution(800, 600);
    Step();
    EXPECT_EQ(ui.canvasesLaidOut(), 2);
    EXPECT_EQ(b->GetComponent<RectTransform>()->rect().width, 800.0f);
    Step();
    EXPECT_EQ(ui.canvasesLaidOut(), 0);
    // Puts back the size that the absolute positions in other tests, such as the list centre at y
    // 360, are worked out from.
    Screen::SetResolution(1280, 720);
}
