/*
 * Drives whole panels through Show and Hide and checks what the player would see and which hooks
 * the panel's code hears. MakePanel builds a panel that is hidden at start unless configured
 * otherwise, and two frames let it start before a test acts on it. From then on several things run
 * side by side and are checked apart: the visible flag, which changes with the call, the tweens,
 * the timers that send the hooks, the switching of canvas and object, and the dimmed background
 * taken from the root. The hook log is shared by all panels of a test, so tests clear it between
 * phases.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tween.h"
#include "packages/ui/UIAnimator.h"
#include "tests/packages/ui/PanelTestSupport.h"

using namespace engine;
using namespace Ostrel::UI;
using namespace paneltest;
using ::testing::ElementsAre;

namespace {

class UIPanelTest : public PanelTest {
protected:
    // The root has to exist first, because MakePanel parents new panels to its canvas by default.
    UIPanelTest() { MakeRoot(); }
    static CanvasGroup* Group(RecordingPanel* p) { return p->GetComponent<CanvasGroup>(); }
    // Differs from IsVisible(), which turns false as soon as Hide is called; the canvas stays on
    // until the out animation is over.
    static bool CanvasOn(RecordingPanel* p) { return p->UiElement()->canvas()->enabled(); }
};

TEST_F(UIPanelTest, HooksRunInOrderOnRealTimeWhileTheGameIsPaused) {
    // The out animation is longer than the in one: its events still follow the in timings.
    RecordingPanel* bag = MakePanel("Bag", 10, [](UIPanel& p) { p.outAnimations = FadeAnim(AnimationType::Out, 0, 0.75f); });
    // Stopped before the panel starts, so the whole life of the panel, its start included, runs
    // without game time.
    Time::SetTimeScale(0);
    Frames(2);
    ASSERT_TRUE(hooks.empty());  // the hide at start is instant: no out events
    ASSERT_FALSE(bag->IsVisible());

    // The hooks come at the in delay, 0.125 s, and at delay plus duration, 0.125 + 0.25 = 0.375 s.
    // Both are whole numbers of 1/16 s frames and exact in binary, which is why the times can be
    // compared for equality.
    const double shown = Time::unscaledTimeAsDouble();
    bag->Show();
    EXPECT_TRUE(bag->IsVisible());
    Seconds(1);
    ASSERT_THAT(HookNames(), ElementsAre("Bag:InStart", "Bag:InFinish"));
    EXPECT_DOUBLE_EQ(hooks[0].time - shown, 0.125);
    EXPECT_DOUBLE_EQ(hooks[1].time - shown, 0.375);
    EXPECT_FLOAT_EQ(Group(bag)->alpha(), 1.0f);
    EXPECT_TRUE(CanvasOn(bag));

    hooks.clear();
    // The same 0.125 s and 0.375 s apply to the hide, although its fade has no delay and lasts
    // 0.75 s. At the finish hook that fade is about half done, so alpha is still above 0 and the
    // canvas has to stay on.
    const double hidden = Time::unscaledTimeAsDouble();
    bag->Hide();
    EXPECT_FALSE(bag->IsVisible());
    Seconds(0.5);
    ASSERT_THAT(HookNames(), ElementsAre("Bag:OutStart", "Bag:OutFinish"));
    EXPECT_DOUBLE_EQ(hooks[0].time - hidden, 0.125);
    EXPECT_DOUBLE_EQ(hooks[1].time - hidden, 0.375);
    EXPECT_GT(hooks[1].alpha, 0.0f);  // the out fade is not over yet
    EXPECT_TRUE(CanvasOn(bag));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Group(bag)->alpha(), 0.0f);
    EXPECT_FALSE(CanvasOn(bag));
    EXPECT_EQ(Time::timeAsDouble(), 0.0);
}

TEST_F(UIPanelTest, ShowThenHideInTheFirstFrameNeverSwitchesTheCanvasOn) {
    RecordingPanel* p = MakePanel("P", 10);
    Frames(2);
    p->Show();
    p->Hide();
    // Sixteen frames are 1 s, well past the last hook at 0.375 s. The canvas is checked in each of
    // them, since a single lit frame would be a visible flash.
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        ASSERT_FALSE(CanvasOn(p)) << "frame " << i;
    }
    // The in timers already started still fire.
    EXPECT_THAT(HookNames(), ElementsAre("P:InStart", "P:OutStart", "P:InFinish", "P:OutFinish"));
    EXPECT_FALSE(p->IsVisible());
    EXPECT_EQ(BackgroundsOnScreen(), 0);
}

TEST_F(UIPanelTest, RepeatedShowOrHideDoesNothing) {
    RecordingPanel* p = MakePanel("P", 10);
    Frames(2);
    // A repeated request must stop before it starts timers, otherwise a second pair of hooks would
    // appear in the log.
    p->Hide();  // already hidden
    Seconds(1);
    EXPECT_TRUE(hooks.empty());
    p->Show();
    Seconds(1);
    hooks.clear();
    p->Show();
    Seconds(1);
    EXPECT_TRUE(hooks.empty());
    // The two objects are the template made by MakeRoot and the one in use for this panel.
    EXPECT_EQ(BackgroundsOnScreen(), 1);
    EXPECT_EQ(AllBackgrounds().size(), 2u);  // no extra background was taken
}

TEST_F(UIPanelTest, InstantHideSendsNoEventsAndDisablesAfterTheBuffer) {
    // Visible from the start, so the test needs no Show and the log holds nothing from one.
    RecordingPanel* p = MakePanel("P", 10, [](UIPanel& u) {
        u.startHidden = false;
        u.disableWhenHidden = true;
    });
    Frames(2);
    ASSERT_TRUE(p->IsVisible());
    p->UiElement()->Hide(true);
    EXPECT_FALSE(p->IsVisible());
    EXPECT_FLOAT_EQ(Group(p)->alpha(), 0.0f);  // the out pose, at once
    // Frames of 0.02 s are needed to see the gap between hiding and switching off: the object is
    // still active after 0.04 s and off after 0.06 s. One kDt frame of 0.0625 s would step over
    // it.
    Step(2, 0.02f);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    Step(1, 0.02f);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // Runs past the time at which the hooks of a normal hide would have come.
    Seconds(1);
    EXPECT_TRUE(hooks.empty());
}

TEST_F(UIPanelTest, ShowUiElementActivatesADisabledPanel) {
    RecordingPanel* p = MakePanel("P", 10, [](UIPanel& u) { u.disableWhenHidden = true; });
    Frames(2);
    // The hide at start has already switched the object off, so the show below begins from an
    // inactive panel.
    ASSERT_FALSE(p->gameObject()->activeSelf());
    // This call activates the object itself, in contrast to BaseUI::Show, which leaves an inactive
    // panel inactive and logs a warning.
    p->UiElement()->ShowUiElement();
    Seconds(1);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_TRUE(CanvasOn(p));
    EXPECT_THAT(HookNames(), ElementsAre("P:InStart", "P:InFinish"));
    EXPECT_EQ(BackgroundsOnScreen(), 1);
}

TEST_F(UIPanelTest, BaseUIShowOnAnInactivePanelOnlyMarksItVisible) {
    RecordingPanel* p = MakePanel("P", 10);
    Frames(2);
    // Switched off from outside, not by a hide. The flag then says visible while nothing is on
    // screen: no hook timers run and no background is taken.
    p->gameObject()->SetActive(false);
    p->Show();
    EXPECT_TRUE(p->IsVisible());
    EXPECT_TRUE(logs.Contains(LogType::Warning, "[UI] [P] is inactive"));
    Seconds(1);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(BackgroundsOnScreen(), 0);  // no dimmed screen for a panel that cannot appear
}

TEST_F(UIPanelTest, APanelHiddenWhileInactiveComesBackHidden) {
    // Switching off the parent makes the panel inactive in the hierarchy while its own active flag
    // stays on, so it comes back by itself when the holder does.
    GameObject* holder = GameObject::Create("Holder", rootCanvas->transform());
    holder->AddComponent<RectTransform>();
    RecordingPanel* p = MakePanel("P", 10, {}, holder->transform());
    Frames(2);
    p->Show();
    Seconds(1);
    holder->SetActive(false);
    // Hidden while it cannot animate. The canvas and the background must still be off once the
    // holder returns, or the panel would reappear as it was left.
    p->Hide();
    EXPECT_FALSE(p->IsVisible());
    holder->SetActive(true);
    Seconds(1);
    EXPECT_FALSE(CanvasOn(p));
    EXPECT_EQ(BackgroundsOnScreen(), 0);
    // A full show afterwards proves that the hide while inactive left no stale state behind.
    p->Show();
    Seconds(1);
    EXPECT_TRUE(CanvasOn(p));
    EXPECT_FLOAT_EQ(Group(p)->alpha(), 1.0f);
    EXPECT_EQ(BackgroundsOnScreen(), 1);
}

TEST_F(UIPanelTest, MissingAnimationsStopAtTheirWarnings) {
    // No IN part: nothing is shown, and no background is taken.
    RecordingPanel* noIn = MakePanel("NoIn", 10, [](UIPanel& u) { u.inAnimations = Anim(AnimationType::In); });
    // Hidden at start without an OUT part: stays visible, and takes no background (only a panel
    // visible from the start does).
    RecordingPanel* noOut = MakePanel("NoOut", 20, [](UIPanel& u) { u.outAnimations = Anim(AnimationType::Out); });
    // NoOut tries its hide at start within these frames, and the warning ends the attempt before
    // the visible flag changes.
    Frames(2);
    EXPECT_TRUE(logs.Contains(LogType::Warning,
                              "[UI] [NoOut] You are trying to HIDE the UIElement, but you didn't enable any OUT "
                              "animations. To fix this warning you should enable at least one OUT animation."));
    EXPECT_TRUE(noOut->IsVisible());
    EXPECT_TRUE(CanvasOn(noOut));
    EXPECT_FALSE(noOut->UiElement()->bg);
    EXPECT_EQ(BackgroundsOnScreen(), 0);

    // The show also ends at its warning, before the flag, the canvas or the background is touched.
    noIn->Show();
    Seconds(1);
    EXPECT_TRUE(logs.Contains(LogType::Warning,
                              "[UI] [NoIn] You are trying to SHOW the  UIElement, but you didn't enable any IN "
                              "animations. To fix this warning you should enable at least one IN animation."));
    EXPECT_FALSE(noIn->IsVisible());
    EXPECT_FALSE(noIn->UiElement()->bg);
    EXPECT_EQ(BackgroundsOnScreen(), 0);
}

// End poses of each part: the rest pose after a show, the out pose kept after a hide.
TEST_F(UIPanelTest, AnimationsEndInTheRestPoseAndHiddenPanelsKeepTheOutPose) {
    // setIn and setOut enable one part each on empty records; expectOut checks the pose that this
    // part should leave behind after the hide.
    struct Case {
        const char* name;
        std::function<void(Anim&)> setIn, setOut;
        std::function<void(RecordingPanel*)> expectOut;
    };
    auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; };
    // For the move case the out pose is y = -(720 / 2 + 100 * 0.5) = -410, while x keeps its rest
    // value of 30.
    const Case cases[] = {
        {"move",
         [](Anim& a) { a.move.enabled = true; a.move.moveDirection = MoveDirection::Left; },
         [](Anim& a) { a.move.enabled = true; a.move.moveDirection = MoveDirection::Bottom; },
         [&](RecordingPanel* p) {
             // Bottom of a 1280 x 720 root for a 200 x 100 panel with a centred pivot.
             EXPECT_TRUE(near(p->UiElement()->rectTransform()->anchoredPosition3D(), {30, -410, 0}));
         }},
        {"rotate",
         [](Anim& a) { a.rotate.enabled = true; a.rotate.rotation = {0, 0, 90}; },
         [](Anim& a) { a.rotate.enabled = true; a.rotate.rotation = {0, 0, 45}; },
         [&](RecordingPanel* p) {
             // Measured as the angle between two rotations, so equal rotations written with
             // different Euler angles still match.
             EXPECT_NEAR(Quaternion::Angle(p->transform()->localRotation(), Quaternion::Euler(0, 0, 45)), 0.0f, 0.01f);
         }},
        {"scale",
         [](Anim& a) { a.scale.enabled = true; },
         [](Anim& a) { a.scale.enabled = true; a.scale.scale = {0.2f, 0.2f, 1}; },
         [&](RecordingPanel* p) { EXPECT_TRUE(near(p->transform()->localScale(), {0.2f, 0.2f, 1})); }},
        {"fade",
         [](Anim& a) { a.fade.enabled = true; a.fade.alpha = 0.5f; },  // alpha is for State only
         [](Anim& a) { a.fade.enabled = true; },
         [&](RecordingPanel* p) { EXPECT_FLOAT_EQ(Group(p)->alpha(), 0.0f); }},
    };
    // Raised before use, so the panels get the orders 20, 30, 40 and 50. They stay alive through
    // the loop, hidden, and do not share an order.
    int order = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPanel* p = MakePanel(c.name, order += 10, [&](UIPanel& u) {
            // Empty records replace the fades set by MakePanel; otherwise a fade would run beside
            // the part under test.
            u.inAnimations = Anim(AnimationType::In);
            u.outAnimations = Anim(AnimationType::Out);
            c.setIn(u.inAnimations);
            c.setOut(u.outAnimations);
        });
        Frames(2);
        for (int round = 0; round < 2; ++round) {  // the second show starts from the kept out pose
            p->Show();
            Seconds(1);
            UIPanel* u = p->UiElement();
            // The whole pose is checked, not just the animated part, because a show has to end at
            // rest in all of them, whatever the last hide left.
            EXPECT_TRUE(near(u->rectTransform()->anchoredPosition3D(), {30, 40, 0}));
            EXPECT_NEAR(Quaternion::Angle(p->transform()->localRotation(), Quaternion::identity()), 0.0f, 0.01f);
            EXPECT_TRUE(near(p->transform()->localScale(), Vector3::one()));
            EXPECT_FLOAT_EQ(Group(p)->alpha(), 1.0f);
            EXPECT_TRUE(Group(p)->interactable());
            EXPECT_TRUE(Group(p)->blocksRaycasts());
            p->Hide();
            Seconds(1);
            c.expectOut(p);
            // Off although the target keeps an out pose that may lie on screen: a rotated or
            // shrunken panel is hidden by its canvas, not by its pose.
            EXPECT_FALSE(CanvasOn(p));
        }
    }
}

TEST_F(UIPanelTest, InAnimationStartsFromItsFromValueAndReachesRestOnTime) {
    RecordingPanel* p = MakePanel("P", 10, [](UIPanel& u) {
        u.inAnimations = Anim(AnimationType::In);
        u.inAnimations.move.enabled = true;
        u.inAnimations.move.moveDirection = MoveDirection::Left;
        u.inAnimations.move.duration = 0.5f;
    });
    Frames(2);
    p->Show();
    RectTransform* rt = p->UiElement()->rectTransform();
    Frames(1);  // the show routine plays the animation one frame after the call
    // The way from -740 to 30 is 770 units in eight frames. At constant speed that is 96.25 a
    // frame, so x would be -643.75 here, inside both bounds.
    EXPECT_GT(rt->anchoredPosition().x, -740.0f);  // started at -(640 + 100) and moved one frame
    EXPECT_LT(rt->anchoredPosition().x, -600.0f);
    // One and seven frames make 0.5 s, the full duration counted from the call, so the frame spent
    // waiting in the show routine does not delay the end.
    Frames(7);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 30.0f);
}

TEST_F(UIPanelTest, ShowingAgainKillsTheRunningOutAnimation) {
    RecordingPanel* p = MakePanel("P", 10, [](UIPanel& u) {
        u.inAnimations = Anim(AnimationType::In);
        u.inAnimations.move.enabled = true;
        u.inAnimations.move.duration = 0.5f;
        u.outAnimations = Anim(AnimationType::Out);
        u.outAnimations.move.enabled = true;
        u.outAnimations.move.moveDirection = MoveDirection::Right;
        u.outAnimations.move.duration = 1.0f;
    });
    Frames(2);
    p->Show();
    Seconds(1);
    RectTransform* rt = p->UiElement()->rectTransform();
    const std::string outId = UIAnimator::GetTweenId(rt, TweenIdType::Move, TweenIdAnimation::Out);
    p->Hide();
    // Half of the 1 s out move. The assertions below make sure that it is really under way, since
    // a finished tween would prove nothing.
    Seconds(0.5);
    ASSERT_TRUE(Tween::IsTweeningId(outId));
    const float halfway = rt->anchoredPosition().x;
    ASSERT_GT(halfway, 30.0f);

    p->Show();
    // Read without stepping a frame: the kill happens inside Show, and the in animation has not
    // yet moved the panel.
    EXPECT_FALSE(Tween::IsTweeningId(outId));
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, halfway);  // killed where it was, not completed
    Seconds(1);
    // The rest position is still the authored x of 30; the place where the out move was cut must
    // not become the new rest.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 30.0f);
    EXPECT_TRUE(p->IsVisible());
    EXPECT_TRUE(CanvasOn(p));
    // The hide and the show that interrupted it must leave a single background on screen, neither
    // none nor two.
    EXPECT_EQ(BackgroundsOnScreen(), 1);
}

TEST_F(UIPanelTest, HideDuringTheShowStopsTheInAnimation) {
    RecordingPanel* p = MakePanel("P", 10, [](UIPanel& u) { u.inAnimations = FadeAnim(AnimationType::In, 0, 1.0f); });
    Frames(2);
    p->Show();
    Seconds(0.25);
    const std::string inId = UIAnimator::GetTweenId(p->UiElement()->rectTransform(), TweenIdType::Fade, TweenIdAnimation::In);
    ASSERT_TRUE(Tween::IsTweeningId(inId));
    p->Hide();
    // The in tween must end with the call. If it ran on for its remaining 0.75 s, it would pull
    // alpha up against the out fade.
    EXPECT_FALSE(Tween::IsTweeningId(inId));
    Seconds(1);
    EXPECT_FLOAT_EQ(Group(p)->alpha(), 0.0f);
    EXPECT_FALSE(CanvasOn(p));
    EXPECT_EQ(BackgroundsOnScreen(), 0);
}

TEST_F(UIPanelTest, RestRotationIsSetAsWorldAnglesBeforeTheShow) {
    GameObject* tilted = GameObject::Create("Tilted", rootCanvas->transform());
    tilted->AddComponent<RectTransform>();
    // The tilt makes world and local angles differ; under an upright parent the two checks below
    // could not be told apart.
    tilted->transform()->SetLocalEulerAngles({0, 0, 30});
    RecordingPanel* p = MakePanel("P", 10, {}, tilted->transform());
    Frames(2);
    p->Show();
    // Still within the show, which lasts 0.125 + 0.25 = 0.375 s, so the reset at its end has not
    // happened yet.
    Frames(2);
    // During the show the world rotation is the rest rotation (0), so locally it is -30 degrees.
    EXPECT_NEAR(Quaternion::Angle(p->transform()->rotation(), Quaternion::identity()), 0.0f, 0.01f);
    Seconds(1);
    // The reset at the end puts the local rotation back.
    EXPECT_NEAR(Quaternion::Angle(p->transform()->localRotation(), Quaternion::identity()), 0.0f, 0.01f);
}

TEST_F(UIPanelTest, AnimateAtStartHidesAtOnceThenShowsAfterTheInDelay) {
    // With disableWhenHidden the instant hide at start must not leave the object switched off, or
    // the show that follows would not appear.
    for (bool disableWhenHidden : {false, true}) {
        SCOPED_TRACE(disableWhenHidden ? "disabled when hidden" : "kept active");
        hooks.clear();
        RecordingPanel* p = MakePanel("Intro", 10, [&](UIPanel& u) {
            u.startHidden = false;
            u.animateAtStart = true;
            u.disableWhenHidden = disableWhenHidden;
        });
        Frames(1);  // start: instant hide, no out events
        EXPECT_FALSE(p->IsVisible());
        EXPECT_FALSE(CanvasOn(p));
        Seconds(1);
        EXPECT_TRUE(p->IsVisible());
        EXPECT_TRUE(CanvasOn(p));
        EXPECT_THAT(HookNames(), ElementsAre("Intro:InStart", "Intro:InFinish"));
        EXPECT_EQ(BackgroundsOnScreen(), 1);
        // Destroyed at once, so that the next round has neither a second panel nor a leftover
        // background. The count below also shows that the background goes with its panel without a
        // frame in between.
        Object::DestroyImmediate(p->gameObject());
        EXPECT_EQ(BackgroundsOnScreen(), 0);
    }
}

TEST_F(UIPanelTest, PresetsReplaceTheAuthoredRecordsAtCreation) {
    RecordingPanel* p = MakePanel("Pop", 10, [](UIPanel& u) {
        u.loadInAnimationsPresetAtRuntime = true;
        u.inAnimationsPresetCategoryName = "Scale";
        u.inAnimationsPresetName = "PopIn";
        u.loadOutAnimationsPresetAtRuntime = true;
        u.outAnimationsPresetCategoryName = "Scale";
        u.outAnimationsPresetName = "Missing";
    });
    // No frame has been stepped: the presets are in place when MakePanel returns, before the panel
    // plays anything.
    UIPanel* u = p->UiElement();
    EXPECT_TRUE(u->inAnimations.scale.enabled);
    EXPECT_EQ(u->inAnimations.scale.ease, Ease::OutBack);
    // A missing preset keeps the authored record and names the file.
    EXPECT_TRUE(u->outAnimations.fade.enabled);
    // The 0.25 s fade comes from MakePanel and shows that the failed load changed nothing.
    EXPECT_FLOAT_EQ(u->outAnimations.fade.duration, 0.25f);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Tamsel/Animations/Out/Scale/Missing.json"));
    Frames(2);
    p->Show();
    Seconds(1);
    // OutBack overshoots its end value on the way, so the scale has to be back at exactly 1 when
    // the show is over.
    EXPECT_FLOAT_EQ(p->transform()->localScale().x, 1.0f);
}

TEST_F(UIPanelTest, CustomStartPositionIsTheRestPosition) {
    RecordingPanel* p = MakePanel("P", 10, [](UIPanel& u) {
        u.useCustomStartAnchoredPosition = true;
        u.customStartAnchoredPosition = {-5, 7, 0};
    });
    Frames(2);
    p->Show();
    Seconds(1);
    // The custom position wins over the anchored position of (30, 40) that MakePanel sets.
    EXPECT_EQ(p->UiElement()->rectTransform()->anchoredPosition(), Vector2(-5, 7));
}

}  // namespace

// The event timers outlive the hide that switches the panel off: with the authored FromLeft
// (0.4 s) and ToLeft (0.3 s) presets the object goes off at 0.35 s, and the out-finish hook still
// comes at 0.4 s. An instant hide right after a show keeps the in-finish hook. Each fires once,
// and none for a destroyed panel.
TEST_F(UIPanelTest, EventTimersFireAfterThePanelSwitchesItselfOff) {
    auto slide = [](UIPanel& u) {
        u.startHidden = false;
        u.disableWhenHidden = true;
        u.loadInAnimationsPresetAtRuntime = true;
        u.inAnimationsPresetCategoryName = "Move";
        u.inAnimationsPresetName = "FromLeft";
        u.loadOutAnimationsPresetAtRuntime = true;
        u.outAnimationsPresetCategoryName = "Move";
        u.outAnimationsPresetName = "ToLeft";
    };
    RecordingPanel* p = MakePanel("Slide", 10, slide);
    // The timing below rests on these totals, so a changed preset file stops the test here and not
    // at a puzzling hook time.
    ASSERT_FLOAT_EQ(p->UiElement()->inAnimations.TotalDuration(), 0.4f);
    ASSERT_FLOAT_EQ(p->UiElement()->outAnimations.TotalDuration(), 0.3f);
    Frames(2);
    ASSERT_TRUE(p->IsVisible());
    hooks.clear();
    const double hideAt = engine::Time::unscaledTimeAsDouble();
    p->Hide();
    Seconds(2);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    ASSERT_THAT(HookNames(), ElementsAre("Slide:OutStart", "Slide:OutFinish"));
    // 0.4 s is 6.4 frames, so a timer checked once a frame can fire at the seventh, 0.4375 s. The
    // tolerance of one frame allows for that.
    EXPECT_NEAR(hooks[1].time - hideAt, 0.4, kDt + 1e-6);

    // Shown again, then hidden at once: the in hooks of the show still come, once each.
    hooks.clear();
    // The panel has switched itself off by now, so it needs the call that activates the object.
    // The instant hide right after it adds no out hooks to the list.
    p->UiElement()->ShowUiElement();
    p->UiElement()->Hide(true, true);
    Seconds(2);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_THAT(HookNames(), ElementsAre("Slide:InStart", "Slide:InFinish"));

    // A panel destroyed while its timers run hears nothing more.
    RecordingPanel* q = MakePanel("Gone", 20, slide);
    Frames(2);
    hooks.clear();
    q->Hide();
    // One frame is enough for the out-start hook. The finish, due 0.4 s after the hide, is still
    // pending when the panel is destroyed and must not reach the log.
    Frames(1);
    Object::Destroy(q->gameObject());
    Seconds(2);
    EXPECT_THAT(HookNames(), ElementsAre("Gone:OutStart"));
}
