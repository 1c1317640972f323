/*
 * Injects touches, mouse input and direct taps into small canvases and checks which objects get
 * pointer events, in what order, and when a button's click listeners run. Injected input takes
 * effect in a frame, so those tests pair InputInjector calls with Step, while a probe component on
 * an image logs what it is given. Tap, UiTap and Invoke act at once and are checked without a
 * Step. Positions are screen pixels and the scenes are built around (640, 360), so object sizes
 * compare directly with pointer offsets.
 */
#include <functional>

#include "engine/input/InputInjector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFind.h"
#include "tests/engine/ui/UiTestBase.h"

using namespace engine;

namespace {
// Records the pointer events it receives.
class Probe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
              public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IPointerEnterHandler,
              public IPointerExitHandler {
public:
    std::vector<std::string> events;
    Vector2 dragged;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        dragged += e.delta;
        // Runs of drag events fold into one entry, so the expected lists do not depend on how many
        // frames a drag lasts. back() needs a non-empty log, which the begin entry before the
        // first drag provides.
        if (events.back() != "drag") events.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};
}  // namespace

class PointerTest : public UiTestBase {};

TEST_F(PointerTest, TapReachesOnlyAnUncoveredAllowedButton) {
    // Each case builds a button at the centre of the screen and then something that may stop it.
    struct Case {
        const char* what;
        // Runs after the canvas, its 400 x 400 panel and the button exist, so what it adds to the
        // canvas comes later in the tree and draws over the button.
        std::function<void(PointerTest&, Canvas*, Button*)> setup;
        bool clicks;
    };
    // The button is 100 x 50 at the centre, so a 300 x 300 cover hides it fully, while the 100
    // wide cover at x 300 starts at 250, well clear of it.
    const Case cases[] = {
        {"plain", [](PointerTest&, Canvas*, Button*) {}, true},
        {"covered by a later sibling", [](PointerTest& t, Canvas* c, Button*) { t.MakeImage(c, "Cover", {0, 0}, {300, 300}); }, false},
        {"covered by a graphic that ignores pointers",
         [](PointerTest& t, Canvas* c, Button*) { t.MakeImage(c, "Cover", {0, 0}, {300, 300})->SetRaycastTarget(false); }, true},
        {"covered by a group that lets pointers through",
         [](PointerTest& t, Canvas* c, Button*) {
             t.MakeImage(c, "Cover", {0, 0}, {300, 300})->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         }, true},
        {"cover beside it", [](PointerTest& t, Canvas* c, Button*) { t.MakeImage(c, "Cover", {300, 0}, {100, 100}); }, true},
        {"its own label on top", [](PointerTest& t, Canvas*, Button* b) { t.MakeRect(b, "Label", {0, 0}, {80, 30})->gameObject()->AddComponent<Text>(); }, true},
        {"a button on top", [](PointerTest& t, Canvas* c, Button*) { t.MakeButton(c, "Other", {0, 0}); }, false},
        {"not interactable", [](PointerTest&, Canvas*, Button* b) { b->SetInteractable(false); }, false},
        {"group not interactable", [](PointerTest&, Canvas*, Button* b) {
             b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
         }, false},
        {"group does not block raycasts", [](PointerTest&, Canvas*, Button* b) {
             b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         }, false},
        {"a group ignoring its blocking parents", [](PointerTest&, Canvas*, Button* b) {
             b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
             // The panel blocks taps as in the row for a group that is not interactable, but the
             // button's own group cuts off the inheritance.
             b->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         }, true},
        {"hidden", [](PointerTest&, Canvas*, Button* b) { b->gameObject()->SetActive(false); }, false},
        {"parent hidden", [](PointerTest&, Canvas*, Button* b) { b->transform()->parent()->gameObject()->SetActive(false); }, false},
        {"button disabled", [](PointerTest&, Canvas*, Button* b) { b->SetEnabled(false); }, false},
        {"canvas switched off", [](PointerTest&, Canvas* c, Button*) { c->SetEnabled(false); }, false},
        {"canvas without touch receiver", [](PointerTest&, Canvas* c, Button*) { c->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, false},
        {"canvas sorted above", [](PointerTest& t, Canvas*, Button*) {
             t.MakeImage(t.MakeCanvas("Top", 5), "Cover", {0, 0}, {300, 300});
         }, false},
        {"canvas sorted below", [](PointerTest& t, Canvas*, Button*) {
             t.MakeImage(t.MakeCanvas("Bottom", -5), "Cover", {0, 0}, {300, 300});
         }, true},
        {"nested canvas over it", [](PointerTest& t, Canvas* c, Button*) {
             // Passing a parent makes MakeCanvas override sorting, so the nested canvas is ordered
             // by its own 1 against the outer canvas's 0.
             t.MakeImage(t.MakeCanvas("Popup", 1, c->transform()), "Cover", {0, 0}, {300, 300});
         }, false},
        {"centre clipped away by a mask", [](PointerTest& t, Canvas*, Button* b) {
             Transform* panel = b->transform()->parent();
             panel->gameObject()->AddComponent<RectMask2D>();
             // The panel reaches 200 from its centre and the button spans 180 to 280, so a strip
             // of it still shows. The tap is refused because the button's centre, at 230, is
             // clipped.
             b->GetComponent<RectTransform>()->SetAnchoredPosition({230, 0});  // its centre just outside the 400 wide panel
         }, false},
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas();
        RectTransform* panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
        Button* button = MakeButton(panel, "Close", {0, 0});
        int clicks = 0;
        // Captures this iteration's counter by reference, so the button must be gone before the
        // iteration ends.
        button->onClick.AddListener([&] { ++clicks; });
        c.setup(*this, canvas, button);
        EXPECT_EQ(button->Tap(), c.clicks) << c.what;
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.what;
        // Invoke runs the listeners whatever the state.
        button->Invoke();
        // One more than before in either case: 1 becomes 2 after a successful tap, and 0 becomes 1
        // after a refused one.
        EXPECT_EQ(clicks, c.clicks ? 2 : 1) << c.what;
        for (Canvas* k : std::vector<Canvas*>(Canvas::allCanvases())) Object::DestroyImmediate(k->transform()->root()->gameObject());
        for (GameObject* go : app.activeScene()->GetRootGameObjects()) Object::DestroyImmediate(go);
    }
}

TEST_F(PointerTest, TouchesClickDragAndHover) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas, "Pad", {0, 0}, {200, 200});
    auto* probe = img->gameObject()->AddComponent<Probe>();

    InputInjector::TouchBegin(0, Centre());
    Step();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(1));
    InputInjector::TouchEnd(0);
    Step();
    // The release frame gives up, click and exit together, because a lifted touch no longer hovers
    // over anything.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    Step();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));

    probe->events.clear();
    InputInjector::TouchBegin(1, Centre());
    Step();
    InputInjector::TouchMove(1, Centre() + Vector2(5, 0));  // under the drag threshold
    Step();
    InputInjector::TouchMove(1, Centre() + Vector2(30, 0));
    Step();
    InputInjector::TouchMove(1, Centre() + Vector2(40, 10));
    Step();
    InputInjector::TouchEnd(1);
    Step();
    // Dragging what was pressed keeps the click.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "click", "end", "exit"}));
    // The frame deltas are (5, 0), (25, 0) and (10, 10). The first stays under the threshold and
    // is not reported as a drag, which leaves (35, 10) of the full (40, 10).
    EXPECT_EQ(probe->dragged, Vector2(35, 10));

    probe->events.clear();
    InputInjector::TouchBegin(2, Centre());
    Step();
    InputInjector::TouchMove(2, {10, 10});  // off the pad
    Step();
    InputInjector::TouchEnd(2);
    Step();
    // The drag goes on although the pointer has left the pad, since it belongs to the pressed
    // object. Releasing elsewhere gives up and end but no click.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "begin", "drag", "exit", "up", "end"}));
}

TEST_F(PointerTest, DraggingAParentTakesTheClickAway) {
    Canvas* canvas = MakeCanvas();
    Image* list = MakeImage(canvas, "List", {0, 0}, {400, 400});
    // The drag handler sits on the list while the press lands on the row drawn over it, so begin
    // has to reach an ancestor of the pressed object.
    auto* dragger = list->gameObject()->AddComponent<Probe>();
    Button* row = MakeButton(list, "Row", {0, 0});
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });

    InputInjector::TouchBegin(0, Centre());
    Step();
    InputInjector::TouchMove(0, Centre() + Vector2(0, 40));
    Step();
    InputInjector::TouchEnd(0);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragger->events.front(), "enter");
    EXPECT_NE(std::find(dragger->events.begin(), dragger->events.end(), "begin"), dragger->events.end());

    InputInjector::TouchBegin(0, Centre());
    InputInjector::TouchEnd(0);
    // Press and release are both injected before a frame runs, and the click must still come
    // through within two frames.
    Step(2);
    EXPECT_EQ(clicks, 1);
    // Taps at once: the count has gone up by the next line with no Step between, and the result is
    // the object that took the tap.
    EXPECT_EQ(UiTapScreenPoint(Centre()), row->gameObject());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(UiTapScreenPoint({5, 5}), nullptr);
}

TEST_F(PointerTest, MousePointerHoversAndClicks) {
    Canvas* canvas = MakeCanvas();
    auto* probe = MakeImage(canvas, "Pad", {0, 0}, {200, 200})->gameObject()->AddComponent<Probe>();
    InputInjector::SetMousePosition({5, 5});
    Step();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    InputInjector::SetMousePosition(Centre());
    Step();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    InputInjector::PressMouseButton(0);
    Step();
    InputInjector::ReleaseMouseButton(0);
    Step();
    // Unlike a lifted touch, the mouse stays over the pad after the release, so exit comes only
    // once it moves away.
    InputInjector::SetMousePosition({5, 5});
    Step();
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(PointerTest, FindByPathAndTap) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
    Button* close = MakeButton(panel, "Close", {100, 100});
    bool closed = false;
    close->onClick.AddListener([&] { closed = true; });
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(UiFind(canvas, "Panel/Close"), close->gameObject());  // found while hidden
    // Being found is not enough: the tap is refused while the panel is hidden, and showing the
    // panel is all the same path needs to work.
    EXPECT_FALSE(UiTap(canvas, "Panel/Close"));
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(UiTap(canvas, "Panel/Close"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(UiFind(canvas, "Panel/Nothing"), nullptr);
    EXPECT_FALSE(UiTap(canvas, "Panel"));  // not a button
    EXPECT_EQ(UiFind(static_cast<Canvas*>(nullptr), "Panel"), nullptr);
}

TEST_F(PointerTest, ListenersCanBeRemoved) {
    Canvas* canvas = MakeCanvas();
    Button* b = MakeButton(canvas, "B", {0, 0});
    std::vector<int> calls;
    const auto first = b->onClick.AddListener([&] { calls.push_back(1); });
    // Declared before the listener so that the lambda can capture it by reference. It gets its
    // real value once AddListener returns, before the first Invoke.
    UiEvent<>::ListenerId self = 0;
    self = b->onClick.AddListener([&] {
        calls.push_back(2);
        b->onClick.RemoveListener(self);  // removing itself while running is safe
    });
    b->Invoke();
    b->Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    b->onClick.RemoveListener(first);
    EXPECT_EQ(b->onClick.listenerCount(), 0);
    b->onClick.AddListener([&] { calls.push_back(3); });
    b->onClick.RemoveAllListeners();
    b->Invoke();
    EXPECT_EQ(calls.size(), 3u);
}

// The mouse rests while what lies under it moves, resizes or is clipped: each change is seen on
// the next frame.
TEST_F(PointerTest, RestingPointerSeesWhatChangesUnderIt) {
    Canvas* canvas = MakeCanvas();
    RectTransform* clip = MakeRect(canvas, "Clip", {0, 0}, {300, 300});
    clip->gameObject()->AddComponent<RectMask2D>();
    RectTransform* holder = MakeRect(clip, "Holder", {0, 0}, {300, 300});
    Image* pad = MakeImage(holder, "Pad", {0, 0}, {0, 0});
    pad->rectTransform()->SetAnchors({0, 0}, {1, 1});  // 100 smaller than the holder each way
    pad->rectTransform()->SetSizeDelta({-100, -100});
    // The pad is 300 - 100 = 200 wide and reaches 100 from the centre, so a pointer at 90 is just
    // inside. With the holder at 150 the pad reaches only 25, and with the clip at 150 it is cut
    // off at 75, so either change leaves the pointer outside.
    InputInjector::SetMousePosition(Centre() + Vector2(90, 0));
    struct Case {
        const char* what;
        std::function<void()> change;
        bool over;
    };
    const Case cases[] = {
        {"at rest over the pad", [] {}, true},
        {"still", [] {}, true},
        {"its parent moves away", [&] { holder->SetAnchoredPosition({400, 0}); }, false},
        {"and back", [&] { holder->SetAnchoredPosition({0, 0}); }, true},
        {"its parent shrinks it", [&] { holder->SetSizeDelta({150, 150}); }, false},
        {"and grows it again", [&] { holder->SetSizeDelta({300, 300}); }, true},
        {"the clipping rectangle shrinks", [&] { clip->SetSizeDelta({150, 150}); }, false},
        {"and grows again", [&] { clip->SetSizeDelta({300, 300}); }, true},
        {"it stops taking pointers", [&] { pad->SetRaycastTarget(false); }, false},
        {"and takes them again", [&] { pad->SetRaycastTarget(true); }, true},
        {"it is hidden", [&] { pad->gameObject()->SetActive(false); }, false},
        {"and shown", [&] { pad->gameObject()->SetActive(true); }, true},
    };
    // The rows share one scene and run in order. Each row that takes the pad away is undone by the
    // row after it, so reordering them would change the results.
    for (const Case& c : cases) {
        c.change();
        Step();
        EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(), c.over) << c.what;
    }
}
