/*
 * Checks the rectangle arithmetic of UI objects and what the draw list says about them, on a 1280
 * x 720 screen unless a test resizes it. The tests build a small tree, change anchors, sizes,
 * groups or parents, and compare the outcome with numbers worked out by hand or with a full sync.
 * While the scale is 1, world and screen units coincide, which is why world corners can be
 * compared with pixels. The draw list is read through UiSystem after a Step, in drawing order.
 */
#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestBase.h"

using namespace engine;

class RectTransformTest : public UiTestBase {};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    Canvas* canvas = MakeCanvas();
    Step();
    auto* root = canvas->GetComponent<RectTransform>();
    EXPECT_EQ(root->rect(), Rect(-640, -360, 1280, 720));

    RectTransform* rt = MakeRect(canvas, "Box", {0, 0}, {200, 100});
    rt->SetAnchors({1, 1}, {1, 1});  // top right corner of the screen
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition({-10, -20});
    std::array<Vector3, 4> c;
    rt->GetWorldCorners(c);
    // The pivot lands at (1270, 700), the screen corner plus (-10, -20). As the pivot is the
    // rectangle's own upper right corner, the 200 x 100 box extends down and left from there to
    // (1070, 600).
    EXPECT_EQ(c[0], Vector3(1280 - 210, 720 - 120, 0));  // lower left
    EXPECT_EQ(c[2], Vector3(1270, 700, 0));                // upper right
    EXPECT_EQ(rt->rect(), Rect(-200, -100, 200, 100));
    EXPECT_EQ(rt->offsetMin(), Vector2(-210, -120));
    EXPECT_EQ(rt->offsetMax(), Vector2(-10, -20));

    // Stretched along x with 50 units of margin each side.
    RectTransform* bar = MakeRect(canvas, "Bar", {0, 0}, {-100, 40});
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetAnchoredPosition({0, 30});
    // Between spread anchors the size delta is added to the distance of the anchors: 1280 - 100 =
    // 1180.
    EXPECT_EQ(bar->rect().width, 1180.0f);

    // A new screen size keeps anchored positions and moves the world positions with the anchors.
    Screen::SetResolution(800, 600);
    Step();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, -20));
    rt->GetWorldCorners(c);
    EXPECT_EQ(c[2], Vector3(790, 580, 0));
    EXPECT_EQ(bar->rect().width, 700.0f);
    bar->GetWorldCorners(c);
    EXPECT_EQ(c[0], Vector3(50, 10, 0));
}

TEST_F(RectTransformTest, SetOffsetsAndSizeWithAnchors) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(canvas, "Box", {0, 0}, {100, 100});
    rt->SetOffsetMin({-60, -40});
    // Moving the lower left corner from (-50, -50) to (-60, -40) leaves the upper right one at
    // (50, 50), so the box becomes 10 wider and 10 less high.
    EXPECT_EQ(rt->sizeDelta(), Vector2(110, 90));
    EXPECT_EQ(rt->offsetMin(), Vector2(-60, -40));
    EXPECT_EQ(rt->offsetMax(), Vector2(50, 50));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(rt->rect().width, 300.0f);
    // The setter takes the final width, so with anchors spread over the whole parent the delta has
    // to turn negative, here -980.
    EXPECT_EQ(rt->sizeDelta().x, 300.0f - 1280.0f);
}

TEST_F(RectTransformTest, ScreenPointsToLocalPointsAndBack) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(canvas, "Turned", {100, 50}, {200, 100});
    rt->transform()->SetLocalScale({2, 2, 1});
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    Step();
    // The last point is a corner of the rectangle, so the containment check below also requires
    // that corner to count as inside.
    for (const Vector2 local : {Vector2(0, 0), Vector2(90, -40), Vector2(-100, 50)}) {
        const Vector3 world = rt->transform()->TransformPoint({local.x, local.y, 0});
        Vector2 back;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {world.x, world.y}, nullptr, back));
        EXPECT_LT((back - local).magnitude(), 1e-3f);
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {world.x, world.y}));
    }
    // Turned a quarter and doubled: the rectangle is 200 wide and 400 high on screen.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {740 + 90, 410}));
    // The centre is at (740, 410). Turned, the box reaches 100 sideways and misses this point.
    // Unturned, it would reach 200 and take it, so the check fails if the rotation is ignored.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {740 + 150, 410}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {740, 410 + 190}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(nullptr, {0, 0}));
}

TEST_F(RectTransformTest, CanvasScalerFollowsTheScreen) {
    struct Case { int w, h; float match; float scale; };
    // Each scale is (w / 1280)^(1 - match) times (h / 720)^match. For 2560 x 720 at 0.5 that is
    // the square root of 2 x 1, about 1.414, where a plain average of the two ratios would give
    // 1.5.
    const Case cases[] = {
        {1920, 1080, 0.0f, 1.5f},  // follows the width of a 1280 x 720 reference
        {1280, 1440, 1.0f, 2.0f},  // follows the height
        {2560, 720, 0.5f, std::sqrt(2.0f)},
        {640, 1440, 0.5f, 1.0f},   // halving one side and doubling the other cancel out
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        Canvas* canvas = MakeCanvas();
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1280, 720});
        scaler->SetMatchWidthOrHeight(c.match);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        const Rect r = canvas->GetComponent<RectTransform>()->rect();
        // The canvas is measured in its own units: 1920 x 1080 at scale 1.5 is 1280 x 720 units,
        // and multiplying back has to give the screen size.
        EXPECT_NEAR(r.width * c.scale, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(r.height * c.scale, static_cast<float>(c.h), 1e-2f);
        // A corner-anchored child lands on the screen's corner whatever the scale.
        RectTransform* corner = MakeRect(canvas, "Corner", {0, 0}, {10, 10});
        corner->SetAnchors({1, 1}, {1, 1});
        corner->SetPivot({1, 1});
        std::array<Vector3, 4> w;
        corner->GetWorldCorners(w);
        EXPECT_NEAR(w[2].x, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(w[2].y, static_cast<float>(c.h), 1e-2f);
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(RectTransformTest, CanvasGroupAlphaMultipliesThroughTheTree) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage(canvas, "Panel", {0, 0}, {400, 400});
    Image* inner = MakeImage(panel, "Inner", {0, 0}, {100, 100});
    Image* own = MakeImage(inner, "Own", {0, 0}, {50, 50});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* ownGroup = own->gameObject()->AddComponent<CanvasGroup>();
    ownGroup->SetAlpha(0.8f);
    Step();
    auto alphaOf = [](const Graphic* g) {
        for (const UiDrawItem& it : UiSystem::Current()->drawList())
            if (it.graphic.get() == g) return it.alpha;
        // Stands for an item that is not in the list. The expected alphas are all positive, so a
        // missing graphic fails the comparison instead of passing as transparent.
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(alphaOf(panel), 0.5f);
    EXPECT_FLOAT_EQ(alphaOf(inner), 0.25f);
    EXPECT_FLOAT_EQ(alphaOf(own), 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(own->gameObject()), 0.2f);

    ownGroup->SetIgnoreParentGroups(true);
    inner->GetComponent<CanvasGroup>()->SetEnabled(false);  // a disabled group has no effect
    Step();
    EXPECT_FLOAT_EQ(alphaOf(inner), 0.5f);
    // The group on own now stands alone at 0.8, while inner falls back to the panel's 0.5 because
    // its own group is off.
    EXPECT_FLOAT_EQ(alphaOf(own), 0.8f);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(own->gameObject()), 0.8f);
    ownGroup->SetAlpha(7);
    EXPECT_EQ(ownGroup->alpha(), 1.0f);  // clamped

    // Drawing order: parents before children, later siblings after earlier ones.
    Image* last = MakeImage(canvas, "Last", {0, 0}, {10, 10});
    Step();
    const auto& list = UiSystem::Current()->drawList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].graphic.get(), panel);
    EXPECT_EQ(list[2].graphic.get(), own);
    EXPECT_EQ(list[3].graphic.get(), last);
}

// A fade or a group flag alone changes no item: the list keeps its items and their values follow.
TEST_F(RectTransformTest, GroupValuesChangedAloneReachTheDrawList) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage(canvas, "Panel", {0, 0}, {400, 400});
    Image* inner = MakeImage(panel, "Inner", {0, 0}, {100, 100});
    Image* own = MakeImage(inner, "Own", {0, 0}, {50, 50});
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* ownGroup = own->gameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    ownGroup->SetAlpha(0.8f);
    Step();
    // Returns a copy, so the result does not depend on the list staying as it is. ADD_FAILURE does
    // not stop the test, so a default item is returned for the caller to go on with.
    auto item = [](const Graphic* g) {
        for (const UiDrawItem& it : UiSystem::Current()->drawList())
            if (it.graphic.get() == g) return it;
        ADD_FAILURE() << "not drawn";
        return UiDrawItem{};
    };
    const Graphic* listed = UiSystem::Current()->drawList().front().graphic.get();

    outer->SetAlpha(0.25f);
    Step();
    EXPECT_FLOAT_EQ(item(panel).alpha, 0.25f);
    EXPECT_FLOAT_EQ(item(inner).alpha, 0.25f);
    // The new outer value times the unchanged inner one: 0.25 x 0.8.
    EXPECT_FLOAT_EQ(item(own).alpha, 0.2f);

    ownGroup->SetIgnoreParentGroups(true);
    outer->SetInteractable(false);
    outer->SetBlocksRaycasts(false);
    Step();
    EXPECT_FLOAT_EQ(item(own).alpha, 0.8f);
    EXPECT_FALSE(item(inner).interactable);
    EXPECT_TRUE(item(own).interactable);  // its group ignores the one above
    EXPECT_EQ(UiSystem::Current()->RaycastTop(Centre()), own->gameObject());
    ownGroup->SetBlocksRaycasts(false);
    Step();
    // Nothing is left to hit: own refuses through its own group, and inner and panel beneath it
    // through the outer group, whose blocking flag is still off.
    EXPECT_EQ(UiSystem::Current()->RaycastTop(Centre()), nullptr);

    ownGroup->SetIgnoreParentGroups(false);
    outer->SetBlocksRaycasts(true);
    ownGroup->SetBlocksRaycasts(true);
    Step();
    EXPECT_FLOAT_EQ(item(own).alpha, 0.2f);
    // Back under the outer group, own takes over its interactable flag, which is still false. The
    // raycast on the next line hits own all the same, because that depends on the blocking flag.
    EXPECT_FALSE(item(own).interactable);
    EXPECT_EQ(UiSystem::Current()->RaycastTop(Centre()), own->gameObject());
    EXPECT_EQ(UiSystem::Current()->drawList().front().graphic.get(), listed);
}

// Canvases draw by sorting order; equal orders keep the order they were found in, and a nested
// canvas with its own order leaves its parent's items around it in one batch.
TEST_F(RectTransformTest, DrawListRunsCanvasesBySortingOrderKeepingTiesInOrder) {
    Canvas* a = MakeCanvas("A", 5);
    Image* a1 = MakeImage(a, "a1", {0, 0}, {10, 10});
    // Created between a1 and a2, so in plain tree order its item would split those of A. Its own
    // order of -1 lifts it out, and a1 and a2 stay next to each other.
    Canvas* nested = MakeCanvas("N", -1, a->transform());
    Image* n1 = MakeImage(nested, "n1", {0, 0}, {10, 10});
    Image* a2 = MakeImage(a, "a2", {0, 0}, {10, 10});
    Canvas* b = MakeCanvas("B", 0);
    Image* b1 = MakeImage(b, "b1", {0, 0}, {10, 10});
    Image* b2 = MakeImage(b, "b2", {0, 0}, {10, 10});
    Canvas* c = MakeCanvas("C", 5);
    Image* c1 = MakeImage(c, "c1", {0, 0}, {10, 10});
    auto order = [] {
        std::vector<const Graphic*> out;
        for (const UiDrawItem& it : UiSystem::Current()->drawList()) out.push_back(it.graphic.get());
        return out;
    };
    Step();
    EXPECT_EQ(order(), (std::vector<const Graphic*>{n1, b1, b2, a1, a2, c1}));
    c->SetSortingOrder(-2);
    nested->SetSortingOrder(5);
    Step();
    // C at -2 now leads, and N ties with A at 5. Its item comes after a2 although its object sits
    // before a2 in the tree, so a tie is settled between whole canvases, not item by item.
    EXPECT_EQ(order(), (std::vector<const Graphic*>{c1, b1, b2, a1, a2, n1}));
}

TEST_F(RectTransformTest, TransformWritesAndReparentingKeepTheirMeaning) {
    Canvas* canvas = MakeCanvas();
    RectTransform* corner = MakeRect(canvas, "Corner", {0, 0}, {300, 200});
    corner->SetAnchors({0, 0}, {0, 0});
    corner->SetPivot({0, 0});
    corner->SetAnchoredPosition({10, 10});
    RectTransform* icon = MakeRect(canvas, "Icon", {50, 0}, {20, 20});

    // Moving the Transform (as a tween of the local position does) moves the anchored position.
    icon->transform()->SetLocalPosition(icon->transform()->localPosition() + Vector3(0, 30, 0));
    EXPECT_EQ(icon->anchoredPosition(), Vector2(50, 30));

    // Under a new parent the anchored position stays, now relative to the new parent's anchors.
    icon->transform()->SetParent(corner->transform(), false);
    Step();
    EXPECT_EQ(icon->anchoredPosition(), Vector2(50, 30));
    std::array<Vector3, 4> c;
    icon->GetWorldCorners(c);
    // The centre anchor of the corner box is at (10 + 150, 10 + 100) on screen.
    EXPECT_EQ((c[0] + c[2]) * 0.5f, Vector3(160 + 50, 110 + 30, 0));
}

// After each change of the tree, every rectangle of the canvas sits where syncing the whole
// canvas from its root puts it.
TEST_F(RectTransformTest, TreeChangesLeaveRectanglesAsAWholeSyncWould) {
    struct Scene {
        Canvas* canvas;
        // icon starts in small and loose under a separate root. Both are pinned to their parent's
        // upper right corner, so their local position depends on the parent's size.
        RectTransform *small, *wide, *icon, *loose;
        GameObject* plain;
    };
    auto corner = [](RectTransform* rt) {  // anchored to the parent's upper right corner
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetAnchoredPosition({-5, -5});
        return rt;
    };
    // The parents differ in size so that a missed layout shows: pinned at (-5, -5), the icon sits
    // at (45, 45) in the 100 x 100 box and has to move to (195, 145) in the 400 x 300 one.
    const std::vector<std::pair<const char*, std::function<void(UiTestBase&, Scene&)>>> changes = {
        {"moved into a larger parent", [](UiTestBase&, Scene& s) { s.icon->transform()->SetParent(s.wide->transform(), false); }},
        {"moved in from outside the canvas", [](UiTestBase&, Scene& s) { s.loose->transform()->SetParent(s.wide->transform(), false); }},
        {"moved under an object without a rectangle",
         [](UiTestBase&, Scene& s) { s.icon->transform()->SetParent(s.plain->transform(), false); }},
        {"a rectangle added under a sized parent",
         [](UiTestBase&, Scene& s) { GameObject::Create("Added", s.wide->transform())->AddComponent<RectTransform>(); }},
        {"the parent resized and a child moved in the same frame",
         [](UiTestBase&, Scene& s) {
             // The icon must end up placed by the new size, at (245, 125), though only one frame
             // follows both changes.
             s.wide->SetSizeDelta({500, 260});
             s.icon->transform()->SetParent(s.wide->transform(), false);
         }},
        {"more objects moved than are named one by one",
         [](UiTestBase& t, Scene& s) {
             for (int i = 0; i < 20; ++i) {
                 RectTransform* r = t.MakeRect(s.small, "Many", {0, 0}, {10, 10});
                 r->SetAnchors({1, 1}, {1, 1});
                 r->transform()->SetParent(s.wide->transform(), false);
             }
         }},
    };
    auto positions = [](Canvas* c) {
        std::vector<Vector3> out;
        // A std::function, so that the lambda can call itself. It descends through objects without
        // a rectangle and leaves out only their own positions, so rectangles below them are
        // compared too.
        std::function<void(Transform*)> walk = [&](Transform* t) {
            if (t->gameObject()->GetComponent<RectTransform>()) out.push_back(t->localPosition());
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        walk(c->transform());
        return out;
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Scene s{};
        s.canvas = MakeCanvas();
        s.small = MakeRect(s.canvas, "Small", {-200, 0}, {100, 100});
        s.wide = MakeRect(s.canvas, "Wide", {200, 0}, {400, 300});
        s.icon = corner(MakeRect(s.small, "Icon", {0, 0}, {20, 20}));
        s.plain = GameObject::Create("Plain", s.canvas->transform());
        GameObject* outside = GameObject::Create("Outside");
        s.loose = corner(MakeRect(outside->AddComponent<RectTransform>(), "Loose", {0, 0}, {20, 20}));
        Step();
        const Vector3 iconBefore = s.icon->transform()->localPosition();
        change(*this, s);
        Step();
        // Taken before the full sync: if the frame missed a rectangle, SyncSubtree moves it and
        // the two lists differ.
        const std::vector<Vector3> laidOut = positions(s.canvas);
        s.canvas->GetComponent<RectTransform>()->SyncSubtree();
        EXPECT_EQ(positions(s.canvas), laidOut);
        // Holds for the two rows that move the icon into the wide parent, where reparenting must
        // leave its anchored position alone.
        if (s.icon->transform()->parent() == s.wide->transform()) {
            EXPECT_EQ(s.icon->anchoredPosition(), Vector2(-5, -5));
        }
        // Syncing goes down through rectangles only: under a plain object it keeps its place.
        if (s.icon->transform()->parent() == s.plain->transform()) {
            EXPECT_EQ(s.icon->transform()->localPosition(), iconBefore);
        }
        // The Step after these two calls lets the destruction finish before the next row builds
        // its scene.
        Object::Destroy(s.canvas->gameObject());
        Object::Destroy(outside);
        Step();
    }
}
