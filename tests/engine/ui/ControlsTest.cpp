/*
 * Checks touch controls and animated UI pieces by injecting fingers, stepping frames and reading
 * state back. A touch test calls InputInjector, then Step, and only then compares. Touch points
 * are screen pixels counted from the lower left, while rect positions are relative to their
 * anchors; the numbers follow from a 1280 x 720 screen with its centre at (640, 360). Where the
 * time scale is set to 0, whatever still moves runs on real time.
 */
#include "engine/input/InputInjector.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TouchField.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiParticleBurst.h"
#include "tests/engine/ui/UiTestBase.h"

using namespace engine;

class ControlsTest : public UiTestBase {
public:
    // A 200 x 200 viewport at the screen centre over content 1000 high, top edges aligned.
    ScrollRect* MakeScroll(RectTransform*& content) {
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage(canvas, "Scroll", {0, 0}, {200, 200});
        view->gameObject()->AddComponent<RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Anchors across the parent's width with a width of 0 make the content as wide as the
        // view. With anchors and pivot at the top edge, y 0 aligns the tops and a positive y moves
        // the content up. The position is set after both because it is measured between them.
        content = MakeRect(view, "Content", {0, 0}, {0, 1000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        return scroll;
    }
};

TEST_F(ControlsTest, ScrollNormalisedPositionMapsToContent) {
    RectTransform* content = nullptr;
    ScrollRect* scroll = MakeScroll(content);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);  // as wide as the view
    // The range is content less view, 1000 - 200 = 800, and y = (1 - normalized) * 800, so 0.25
    // gives 600. Values outside 0 to 1 are clamped: -1 acts as 0 and 2 as 1.
    struct Case { float normalized, y; };
    for (const Case c : {Case{0, 800}, {0.5f, 400}, {1, 0}, {0.25f, 600}, {-1, 800}, {2, 0}}) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition().y, c.y, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), Mathf::Clamp01(c.normalized), 1e-5f);
    }
    // Content smaller than the view: 1 puts its top at the view's top, 0 its bottom at the bottom.
    content->SetSizeDelta({0, 100});
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // The range is now 100 - 200 = -100, and the same rule gives y = -100.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, -100, 1e-3f);
}

TEST_F(ControlsTest, DragScrollsWithinBoundsAndFlingSlowsDown) {
    RectTransform* content = nullptr;
    ScrollRect* scroll = MakeScroll(content);
    InputInjector::TouchBegin(0, Centre());
    Step();
    // The steady 20 pixels a frame also give the scroll the speed that is checked after release.
    for (int i = 1; i <= 5; ++i) {
        InputInjector::TouchMove(0, Centre() + Vector2(0, 20.0f * i));
        Step();
    }
    // The content follows the finger from where the drag began (its first 20 pixels).
    EXPECT_NEAR(content->anchoredPosition().y, 80, 1e-3f);
    InputInjector::TouchEnd(0);
    Step();
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    Time::SetTimeScale(0);  // inertia runs on real time
    // Long enough for the fling to die out: the speed has to end at exactly zero, not just near
    // it.
    RunFor(5.0);
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());

    // Dragging down from the top stops at the top edge.
    scroll->SetVerticalNormalizedPosition(1);
    InputInjector::TouchBegin(1, Centre());
    Step();
    InputInjector::TouchMove(1, Centre() - Vector2(0, 80));
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    InputInjector::TouchEnd(1);
    Step();
}

TEST_F(ControlsTest, JoystickDeadZoneClampAndReset) {
    Canvas* canvas = MakeCanvas();
    Image* bg = MakeImage(canvas, "Move", {-400, -200}, {200, 200});  // centre at (240, 160)
    auto* stick = bg->gameObject()->AddComponent<Joystick>();
    RectTransform* knob = MakeRect(bg, "Handle", {0, 0}, {80, 80});
    stick->SetHandle(knob);
    stick->SetDeadZone(0.2f);

    // The rim is 100 pixels from the centre, half the background's width, so the output is offset
    // / 100. The dead zone cuts without rescaling: 50 pixels give 0.5, not 0.375. Offset (10, 10)
    // has length 0.14, below 0.2, and gives zero.
    struct Case { Vector2 finger; Vector2 out; };
    const Case cases[] = {
        {{240 + 50, 160}, {0.5f, 0}},
        {{240, 160 - 100}, {0, -1}},
        {{240 + 10, 160 + 10}, {0, 0}},            // inside the dead zone
        {{240 + 300, 160}, {1, 0}},                // beyond the rim: length 1
        {{240 + 60, 160 + 80}, {0.6f, 0.8f}},
    };
    InputInjector::TouchBegin(0, {240, 160});
    Step();
    for (const Case& c : cases) {
        InputInjector::TouchMove(0, c.finger);
        Step();
        EXPECT_LT((stick->Direction() - c.out).magnitude(), 1e-4f) << c.finger.ToString();
        EXPECT_EQ(stick->Horizontal(), stick->Direction().x);
        // The knob is placed from the output, not the finger, so it stays centred in the dead zone
        // and stops at the rim.
        EXPECT_LT((knob->anchoredPosition() - c.out * 100.0f).magnitude(), 1e-3f);
    }
    EXPECT_TRUE(stick->pressed());
    stick->Reset();
    EXPECT_EQ(stick->Direction(), Vector2::zero());
    EXPECT_EQ(knob->anchoredPosition(), Vector2::zero());
    InputInjector::TouchMove(0, {240 + 90, 160});  // the released finger no longer drives it
    Step();
    EXPECT_EQ(stick->Direction(), Vector2::zero());
    InputInjector::TouchEnd(0);
    Step();

    // Input set by code passes the same limits: (3, 4) has length 5 and is scaled to length 1, and
    // 0.1 falls in the dead zone.
    stick->SetInput({3, 4});
    EXPECT_LT((stick->Direction() - Vector2(0.6f, 0.8f)).magnitude(), 1e-5f);
    stick->SetInput({0.1f, 0});
    EXPECT_EQ(stick->Direction(), Vector2::zero());
    stick->SetInput({0, 1});
    bg->gameObject()->SetActive(false);  // hiding releases it
    EXPECT_EQ(stick->Direction(), Vector2::zero());
}

TEST_F(ControlsTest, TouchFieldReportsTheDragOfEachFrame) {
    Canvas* canvas = MakeCanvas();
    RectTransform* pad = MakeRect(canvas, "LookPad", {0, 0}, {0, 0});
    // With a size of 0 the anchors alone give the area, x from 640 to 1280.
    pad->SetAnchors({0.5f, 0}, {1, 1});  // the right half of the screen
    pad->gameObject()->AddComponent<Image>();
    auto* field = pad->gameObject()->AddComponent<TouchField>();

    InputInjector::TouchBegin(4, {200, 300});  // left half: not the pad
    Step();
    EXPECT_FALSE(field->Pressed);
    InputInjector::TouchEnd(4);
    Step();

    InputInjector::TouchBegin(2, {1000, 300});
    Step();
    EXPECT_TRUE(field->Pressed);
    EXPECT_EQ(field->fingerId, 2);
    // A press alone is no movement. TouchDist holds the change since the last frame, not a sum:
    // (1000, 300) to (1030, 290) gives (30, -10).
    EXPECT_EQ(field->TouchDist, Vector2::zero());
    InputInjector::TouchMove(2, {1030, 290});
    Step();
    EXPECT_EQ(field->TouchDist, Vector2(30, -10));
    Step();
    EXPECT_EQ(field->TouchDist, Vector2::zero());  // no movement this frame
    InputInjector::TouchMove(2, {100, 290});       // leaving the pad keeps the drag
    Step();
    EXPECT_EQ(field->TouchDist, Vector2(-930, 0));
    InputInjector::TouchEnd(2);
    Step();
    EXPECT_FALSE(field->Pressed);
    // -1 stands for no finger, since 0 is a valid id.
    EXPECT_EQ(field->fingerId, -1);
    EXPECT_EQ(field->TouchDist, Vector2::zero());
}

TEST_F(ControlsTest, UiAnimationsRunOnRealTime) {
    Canvas* canvas = MakeCanvas();
    RectTransform* icon = MakeRect(canvas, "Icon", {0, 0}, {50, 50});
    // Two animations share one object, so Find tells them apart by name. No kind is set on this
    // one, and the default changes the scale.
    auto* pulse = icon->gameObject()->AddComponent<UiAnimation>();
    pulse->SetAnimationName("Glory");
    pulse->SetAmplitude(0.2f);
    pulse->SetPeriod(1.0f);
    auto* spin = icon->gameObject()->AddComponent<UiAnimation>();
    spin->SetAnimationName("spin");
    spin->SetKind(UiAnimation::Kind::Rotate);
    spin->SetSpeed(90);
    EXPECT_EQ(UiAnimation::Find(icon->gameObject(), "Glory"), pulse);
    EXPECT_EQ(UiAnimation::Find(icon->gameObject(), "none"), nullptr);

    Time::SetTimeScale(0);
    // After 0.25 s the pulse is at its peak, so the scale is 1 + 0.2, and the spin has turned 90 *
    // 0.25 = 22.5 degrees.
    Step(15, 1.0f / 60.0f);  // a quarter period of real time
    EXPECT_NEAR(icon->transform()->localScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(icon->transform()->localEulerAngles().z, 22.5f, 1e-2f);
    pulse->Pause();
    Step(15);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.2f, 1e-3f);
    // Unlike Pause, which holds the current scale, Stop puts it back to one.
    pulse->Stop();
    EXPECT_EQ(icon->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(pulse->isPlaying());

    // Bob moves about the position the rect was given, so its peak is 20 + 8 = 28.
    auto* bob = MakeRect(canvas, "Bob", {10, 20}, {5, 5})->gameObject()->AddComponent<UiAnimation>();
    bob->SetKind(UiAnimation::Kind::Bob);
    bob->SetAmplitude(8);
    Step(15);
    EXPECT_NEAR(bob->GetComponent<RectTransform>()->anchoredPosition().y, 28.0f, 1e-2f);
}

TEST_F(ControlsTest, ParticleBurstReportsFirstArrivalAndCompletion) {
    Canvas* canvas = MakeCanvas();
    RectTransform* counter = MakeRect(canvas, "Gold", {500, 300}, {60, 60});
    auto* burst = MakeRect(canvas, "Burst", {0, 0}, {10, 10})->gameObject()->AddComponent<UiParticleBurst>();
    burst->SetTarget(counter);
    // Particles leave 0.1 s apart and fly for 0.5 s, so they arrive at about 0.5, 0.6, 0.7, 0.8
    // and 0.9 s. The checks near 0.45, 0.55 and 1.05 s fall before the first, between the first
    // two and after the last.
    burst->SetCount(5);
    burst->SetFlightTime(0.5f);
    burst->SetInterval(0.1f);
    int first = 0, each = 0, done = 0;
    burst->onFirstParticleFinished.AddListener([&] { ++first; });
    burst->onParticleFinished.AddListener([&] { ++each; });
    burst->onComplete.AddListener([&] { ++done; });
    Time::SetTimeScale(0);
    burst->Play();
    EXPECT_EQ(burst->particleCount(), 5);
    EXPECT_EQ(burst->transform()->childCount(), 5);
    RunFor(0.45, 0.05f);
    EXPECT_EQ(first, 0);
    RunFor(0.1, 0.05f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(done, 0);
    RunFor(0.5, 0.05f);
    EXPECT_EQ(each, 5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(burst->transform()->childCount(), 0);  // arrived particles are gone

    // Stopping early removes the particles without completing, so onComplete stays at one call.
    burst->Play();
    burst->Stop();
    Step();
    EXPECT_EQ(burst->transform()->childCount(), 0);
    EXPECT_EQ(done, 1);
}
