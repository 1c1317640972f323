/*
 * Calls the static UIAnimator functions on one bare rectangle, with no panel or background around
 * it, and checks the poses they leave. A test fills an Anim record, passes it with a rest value to
 * Move, Rotate, Scale or Fade, steps frames of kDt and reads the result back from the transform or
 * the CanvasGroup. The callbacks feed two counters shared by the whole fixture, so loops zero them
 * before a new request. Several tests read the pose before stepping a frame, to tell what the call
 * sets at once from what the tween does.
 */
#include <functional>

#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "packages/ui/UIAnimator.h"
#include "tests/packages/ui/PanelTestSupport.h"

using namespace engine;
using namespace Ostrel::UI;
using paneltest::kDt;

namespace {

class UIAnimatorTest : public UiTestBase {
protected:
    UIAnimatorTest() {
        canvas = MakeCanvas();
        target = MakeRect(canvas, "Target", {30, 40}, {200, 100});
    }
    void Frames(int n) { Step(n, kDt); }
    // Null until a CanvasGroup is added, by Fade or by the test itself, so code that may run
    // earlier has to check the result.
    CanvasGroup* Group() { return target->GetComponent<CanvasGroup>(); }

    Canvas* canvas = nullptr;
    RectTransform* target = nullptr;
    int starts = 0, completes = 0;
    // Parts requested together share these two callbacks, so the counts are sums: a Move and a
    // Fade that both begin give starts == 2.
    UIAnimator::Callback onStart = [this] { ++starts; };
    UIAnimator::Callback onComplete = [this] { ++completes; };
};

bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-3f; }

TEST_F(UIAnimatorTest, TargetPositionsLieJustOffTheRootCanvas) {
    Screen::SetResolution(1080, 1920);
    // The expected values need the 1080 x 1920 size at once, and no frame is stepped before they
    // are read.
    canvas->UpdateRootRect();
    // The z of 5 shows that a direction keeps the rest depth; 30 and 40 show which axis it leaves
    // alone: Left replaces x and keeps y = 40.
    const Vector3 rest(30, 40, 5);
    // With the centred pivot X = 540 + 100 = 640 and Y = 960 + 50 = 1010. The pivot {0, 1} gives X
    // = 540 + 0 = 540 and Y = 960 + 100 = 1060. CustomPosition returns its own vector whole, z
    // included, and the cast 14 must give the zero vector, without even the rest z.
    struct Case { MoveDirection dir; Vector2 pivot; Vector3 expected; };
    // X = 1080 / 2 + 200 * px, Y = 1920 / 2 + 100 * py.
    const Case cases[] = {
        {MoveDirection::Left, {0.5f, 0.5f}, {-640, 40, 5}},
        {MoveDirection::Right, {0.5f, 0.5f}, {640, 40, 5}},
        {MoveDirection::Top, {0.5f, 0.5f}, {30, 1010, 5}},
        {MoveDirection::Bottom, {0.5f, 0.5f}, {30, -1010, 5}},
        {MoveDirection::TopLeft, {0.5f, 0.5f}, {-640, 1010, 5}},
        {MoveDirection::TopCenter, {0.5f, 0.5f}, {0, 1010, 5}},
        {MoveDirection::TopRight, {0.5f, 0.5f}, {640, 1010, 5}},
        {MoveDirection::MiddleLeft, {0.5f, 0.5f}, {-640, 0, 5}},
        {MoveDirection::MiddleCenter, {0.5f, 0.5f}, {0, 0, 5}},
        {MoveDirection::MiddleRight, {0.5f, 0.5f}, {640, 0, 5}},
        {MoveDirection::BottomLeft, {0.5f, 0.5f}, {-640, -1010, 5}},
        {MoveDirection::BottomCenter, {0.5f, 0.5f}, {0, -1010, 5}},
        {MoveDirection::BottomRight, {0.5f, 0.5f}, {640, -1010, 5}},
        {MoveDirection::CustomPosition, {0.5f, 0.5f}, {7, 8, 9}},
        {MoveDirection::Left, {0.0f, 1.0f}, {-540, 40, 5}},
        {MoveDirection::Top, {0.0f, 1.0f}, {30, 1060, 5}},
        {static_cast<MoveDirection>(14), {0.5f, 0.5f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Anim a(AnimationType::In);
        a.move.moveDirection = c.dir;
        // Set for all cases, so that a direction which wrongly picked up the custom value would
        // show it in the result.
        a.move.customPosition = {7, 8, 9};
        target->SetPivot(c.pivot);
        const Vector3 got = UIAnimator::GetTargetPosition(target, a, rest);
        EXPECT_TRUE(Near(got, c.expected)) << static_cast<int>(c.dir) << " got " << got.ToString();
    }
}

// From values (set at once) and end values of every part for In, Out and State, instant and
// tweened. Instant requests call no callback; tweened ones call each once.
TEST_F(UIAnimatorTest, PartsGoFromAndToTheirValuesByType) {
    // One row per animated part: enable switches the part on, play binds the matching UIAnimator
    // call to its rest value, and read returns the current value as a Vector3. Fade puts its alpha
    // in x, so one comparison serves all four parts.
    struct Probe {
        const char* name;
        std::function<void(Anim&)> enable;
        std::function<void(const Anim&, UIAnimator::Callback, UIAnimator::Callback, bool)> play;
        std::function<Vector3()> read;
    };
    // The rest rotation of 20 degrees and the rest alpha of 0.8 are neither 0 nor 1, so an end
    // value taken from the passed rest value can be told from a fixed one.
    const Vector3 restPos(30, 40, 0), restRot(0, 0, 20), restScale(1, 1, 1);
    const float restAlpha = 0.8f;
    auto rotOf = [this] { return target->transform()->localEulerAngles(); };
    const Probe probes[] = {
        {"move", [](Anim& a) { a.move.enabled = true; a.move.moveDirection = MoveDirection::Right; a.move.customPosition = {5, 6, 0}; },
         [&](const Anim& a, auto s, auto c, bool i) { UIAnimator::Move(target, a, s, c, i, false, restPos); },
         [this] { return target->anchoredPosition3D(); }},
        {"rotate", [](Anim& a) { a.rotate.enabled = true; a.rotate.rotation = {0, 0, 350}; },
         [&](const Anim& a, auto s, auto c, bool i) { UIAnimator::Rotate(target, a, s, c, i, false, restRot); }, rotOf},
        {"scale", [](Anim& a) { a.scale.enabled = true; },
         [&](const Anim& a, auto s, auto c, bool i) { UIAnimator::Scale(target, a, s, c, i, false, restScale); },
         [this] { return target->transform()->localScale(); }},
        {"fade", [](Anim& a) { a.fade.enabled = true; a.fade.alpha = 0.5f; },
         [&](const Anim& a, auto s, auto c, bool i) { UIAnimator::Fade(target, a, s, c, i, false, restAlpha); },
         [this] { return Vector3(Group()->alpha(), 0, 0); }},
    };
    // Expected {from, to} per probe and type; State sets no from value (NaN: not checked).
    const float n = NAN;
    const Vector3 X(640 + 100, 40, 0);  // Right of the 1280-wide root for a 200-wide target
    // Indexed by part, then type, then from/to. In runs from the off value to rest and Out runs
    // back. State adds to the rest value for move (30 + 5 = 35, 40 + 6 = 46), rotate and scale (1
    // + 0.4 = 1.4), but fade goes straight to its own alpha of 0.5. In and Out fades use 0 as the
    // off value and ignore that alpha. The 0.4 is the record's default scale, as the probe sets
    // none.
    const Vector3 expected[4][3][2] = {
        {{X, restPos}, {restPos, X}, {{n, n, n}, {35, 46, 0}}},
        {{{0, 0, 350}, restRot}, {restRot, {0, 0, 350}}, {restRot, {0, 0, 10}}},  // State: (20 + 350) mod 360
        {{{0.4f, 0.4f, 0.4f}, restScale}, {restScale, {0.4f, 0.4f, 0.4f}}, {{n, n, n}, {1.4f, 1.4f, 1.4f}}},
        {{{0, 0, 0}, {restAlpha, 0, 0}}, {{restAlpha, 0, 0}, {0, 0, 0}}, {{restAlpha, 0, 0}, {0.5f, 0, 0}}},
    };
    const AnimationType types[] = {AnimationType::In, AnimationType::Out, AnimationType::State};
    for (int p = 0; p < 4; ++p)
        for (int t = 0; t < 3; ++t)
            for (bool instant : {true, false}) {
                SCOPED_TRACE(std::string(probes[p].name) + " type " + std::to_string(t) + (instant ? " instant" : " tweened"));
                Anim a(types[t]);
                probes[p].enable(a);
                // 0.25 s is four frames of 1/16 s, so the Frames(4) below ends exactly with the
                // tween.
                a.move.duration = a.rotate.duration = a.scale.duration = a.fade.duration = 0.25f;
                // The run before left the target at its end value; without this reset the State
                // rows would start from the wrong pose.
                target->SetAnchoredPosition3D(restPos);
                target->transform()->SetLocalEulerAngles(restRot);
                target->transform()->SetLocalScale(restScale);
                if (Group()) Group()->SetAlpha(restAlpha);
                starts = completes = 0;
                probes[p].play(a, onStart, onComplete, instant);
                const Vector3 from = expected[p][t][0], to = expected[p][t][1];
                if (instant) {
                    EXPECT_TRUE(Near(probes[p].read(), to)) << probes[p].read().ToString();
                } else {
                    // Read before any frame passes, so the from value must come from the call
                    // itself. Testing x is enough, because the unchecked entries are NaN in all
                    // three components.
                    if (!std::isnan(from.x)) {
                        EXPECT_TRUE(Near(probes[p].read(), from)) << probes[p].read().ToString();
                    }
                    Frames(4);
                    EXPECT_TRUE(Near(probes[p].read(), to)) << probes[p].read().ToString();
                }
                // The extra frame lets a late or repeated callback show up before the counts are
                // compared.
                Frames(1);
                EXPECT_EQ(starts, instant ? 0 : 1);
                EXPECT_EQ(completes, instant ? 0 : 1);
            }
}

TEST_F(UIAnimatorTest, FadeSetsTheGroupsInteractionBeforeTheTween) {
    // Both flags change during the call, while alpha is still at its from value: they are on as
    // soon as the fade in is requested, and off before the fade out has lowered alpha.
    Anim in = paneltest::FadeAnim(AnimationType::In, 0, 0.25f);
    UIAnimator::Fade(target, in, nullptr, nullptr, false, false, 1.0f);
    ASSERT_NE(Group(), nullptr);  // added when missing
    EXPECT_TRUE(Group()->interactable());
    EXPECT_TRUE(Group()->blocksRaycasts());
    // Four frames finish the 0.25 s fade in, so no tween of the first request is left when the
    // reversed one starts.
    Frames(4);
    UIAnimator::Fade(target, in.Reverse(), nullptr, nullptr, false, false, 1.0f);
    EXPECT_FALSE(Group()->interactable());
    EXPECT_FALSE(Group()->blocksRaycasts());
    EXPECT_FLOAT_EQ(Group()->alpha(), 1.0f);
}

TEST_F(UIAnimatorTest, DisabledPartsAreLeftAloneUnlessForced) {
    Anim onlyFade = paneltest::FadeAnim(AnimationType::In, 0, 0.25f);
    // The scale of 2 and the rest values passed below differ from each other, so a part that ran
    // despite being disabled would move the target away from what is checked.
    target->transform()->SetLocalScale({2, 2, 2});
    UIAnimator::Move(target, onlyFade, onStart, onComplete, false, false, {0, 0, 0});
    UIAnimator::Rotate(target, onlyFade, onStart, onComplete, false, false, {0, 0, 90});
    UIAnimator::Scale(target, onlyFade, onStart, onComplete, false, false, {1, 1, 1});
    Frames(8);
    EXPECT_EQ(target->anchoredPosition(), Vector2(30, 40));
    EXPECT_TRUE(Near(target->transform()->localScale(), {2, 2, 2}));
    EXPECT_EQ(starts + completes, 0);
    // The last two flags are instant and forced: the scale part is still disabled, yet the target
    // lands on the rest scale within the call.
    UIAnimator::Scale(target, onlyFade, nullptr, nullptr, true, true, {1, 1, 1});
    EXPECT_TRUE(Near(target->transform()->localScale(), {1, 1, 1}));
}

TEST_F(UIAnimatorTest, StopAnimationsKillsHalfDoneTweensWhereTheyAre) {
    Anim out(AnimationType::Out);
    out.move.enabled = true;
    out.move.duration = 1.0f;
    out.fade.enabled = true;
    out.fade.duration = 1.0f;
    UIAnimator::Move(target, out, onStart, onComplete, false, false, {30, 40, 0});
    UIAnimator::Fade(target, out, onStart, onComplete, false, false, 1.0f);
    // Eight frames are 0.5 s of the 1 s tweens, so both are cut in the middle.
    Frames(8);
    const float x = target->anchoredPosition().x, alpha = Group()->alpha();
    UIAnimator::StopAnimations(target, AnimationType::In);  // other type: untouched
    EXPECT_TRUE(Tween::IsTweeningId(UIAnimator::GetTweenId(target, TweenIdType::Move, TweenIdAnimation::Out)));
    UIAnimator::StopAnimations(target, AnimationType::Out);
    // One more second is longer than the tweens had left; a survivor would change x or alpha here.
    Frames(16);
    EXPECT_FLOAT_EQ(target->anchoredPosition().x, x);
    EXPECT_FLOAT_EQ(Group()->alpha(), alpha);
    EXPECT_GT(alpha, 0.0f);
    // Both tweens had begun, and a kill does not count as a completion.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completes, 0);
}

TEST_F(UIAnimatorTest, TweenIdsNameTheTargetThePartAndTheAnimation) {
    // The id is the instance id followed by the part and the animation, so an instance id of 42
    // gives "42MoveIn". The panel tests build the same ids to ask whether a tween is running.
    const std::string id = std::to_string(target->GetInstanceID());
    EXPECT_EQ(UIAnimator::GetTweenId(target, TweenIdType::Move, TweenIdAnimation::In), id + "MoveIn");
    EXPECT_EQ(UIAnimator::GetTweenId(target, TweenIdType::Fade, TweenIdAnimation::Out), id + "FadeOut");
    EXPECT_EQ(UIAnimator::GetTweenId(target, TweenIdType::Rotate, TweenIdAnimation::Loop), id + "RotateLoop");
    // Loops are stopped by their suffix.
    Tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 5.0f)
        .SetId(UIAnimator::GetTweenId(target, TweenIdType::Scale, TweenIdAnimation::Loop) + "UIElementLoopAnimations");
    UIAnimator::StopLoops(target, "UIElementLoopAnimations");
    EXPECT_FALSE(Tween::IsTweeningId(UIAnimator::GetTweenId(target, TweenIdType::Scale, TweenIdAnimation::Loop) +
                                     "UIElementLoopAnimations"));
}

TEST_F(UIAnimatorTest, TweensRunOnRealTimeWithDelayAndEase) {
    // With the game clock stopped, any progress below has to come from unscaled time.
    Time::SetTimeScale(0);
    struct Case { const char* name; std::function<void(Fade&)> set; float expectedAtHalf; };
    // Half way through, the linear default gives 0.5 and InQuad gives 0.5 * 0.5 = 0.25. The third
    // case sets both an ease kind and a linear curve, and 0.5 shows that the curve was used.
    const Case cases[] = {
        {"linear", [](Fade&) {}, 0.5f},
        {"ease kind", [](Fade& f) { f.ease = Ease::InQuad; }, 0.25f},
        {"curve wins over the kind", [](Fade& f) {
             f.ease = Ease::InQuad;
             f.easeType = EaseType::AnimationCurve;
             f.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
         }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Anim in = paneltest::FadeAnim(AnimationType::In, 0.25f, 0.5f);
        c.set(in.fade);
        starts = completes = 0;
        UIAnimator::Fade(target, in, onStart, onComplete, false, false, 1.0f);
        // The 0.25 s delay takes four frames, and the 0.5 s fade two more groups of four. From the
        // second case on the group enters with alpha 1, so 0 here also shows that the from value
        // holds during the delay.
        Frames(4);  // the delay
        EXPECT_FLOAT_EQ(Group()->alpha(), 0.0f);
        Frames(4);
        EXPECT_NEAR(Group()->alpha(), c.expectedAtHalf, 1e-4f);
        EXPECT_EQ(starts, 1);
        Frames(4);
        EXPECT_FLOAT_EQ(Group()->alpha(), 1.0f);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(UIAnimatorTest, ResetTargetRestoresThePose) {
    target->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    target->transform()->SetLocalScale({3, 3, 3});
    UIAnimator::ResetTarget(target, false, {1, 2, 0}, {0, 0, 10}, {1, 1, 1}, 0.5f);
    // Checked before a frame runs: interaction comes back with the call even in the tweened form,
    // while position and alpha are read two frames later.
    EXPECT_TRUE(Group()->interactable());
    Frames(2);
    EXPECT_TRUE(Near(target->anchoredPosition3D(), {1, 2, 0}));
    EXPECT_FLOAT_EQ(Group()->alpha(), 0.5f);
    EXPECT_TRUE(Near(target->transform()->localScale(), {3, 3, 3}));  // the tweened form leaves the scale
    // The instant form needs no frame and, unlike the tweened one, restores the scale as well.
    UIAnimator::ResetTarget(target, true, {4, 5, 0}, {0, 0, 0}, {1, 1, 1}, 1.0f);
    EXPECT_TRUE(Near(target->anchoredPosition3D(), {4, 5, 0}));
    EXPECT_TRUE(Near(target->transform()->localScale(), {1, 1, 1}));
    EXPECT_FLOAT_EQ(Group()->alpha(), 1.0f);
}

TEST_F(UIAnimatorTest, ATweenWhoseTargetDiesEndsQuietly) {
    Anim in(AnimationType::In);
    in.scale.enabled = true;
    UIAnimator::Scale(target, in, onStart, onComplete, false, false, {1, 1, 1});
    // The tween is still pending when its target goes. The eight frames that follow must pass
    // without a completion callback.
    Object::Destroy(target->gameObject());
    Frames(8);
    EXPECT_EQ(completes, 0);
}

}  // namespace
