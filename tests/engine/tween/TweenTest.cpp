/*
 * Drives tweens frame by frame and checks what they write, when their callbacks fire and when
 * their handles die. A test makes tweens whose setters write into the fixture or a local, calls
 * Step to run frames of a given length, then compares with a value worked out from elapsed time
 * and ease. Linear ease keeps the arithmetic simple: 0.5 s into a one second tween from 0 to 10 is
 * 5. Callbacks append to a shared log or raise counters, so both their order and their number can
 * be checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
constexpr float kDt = 0.25f;  // exact in binary: tween times land on their marks

// GoogleTest builds a new fixture for each test, so value and log start fresh there. Within one
// test the FloatTo tweens share value, so it is set by hand where a known start is needed.
class TweenTest : public EngineTest {
protected:
    float value = 0;
    std::vector<std::string> log;

    // The getter supplies the start value when the tween starts, so changing value before then
    // shifts the start. Both lambdas hold this and must not run after the fixture is gone.
    Tween FloatTo(float end, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The text is captured by copy, so the callback still has it after Note has returned.
    auto Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    EXPECT_EQ(Tween::defaultEase(), Ease::OutQuad);
    FloatTo(10, 1);
    // Half way, out-quad gives 1 - (1 - 0.5)^2 = 0.75, so 7.5 of 10.
    Step(2, kDt);
    EXPECT_NEAR(value, 7.5f, 1e-4f);

    Tween::SetDefaultEase(Ease::Linear);
    value = 0;
    // The first tween is only half done and would go on writing into value beside the new one.
    Tween::KillAll();
    FloatTo(10, 1);
    Step(2, kDt);
    EXPECT_NEAR(value, 5.0f, 1e-4f);

    // Unset stands for the default.
    value = 0;
    Tween::KillAll();
    FloatTo(10, 1).SetEase(Ease::Unset);
    // The default is Linear by now, so a quarter of the time gives 2.5; out-quad would give 4.375.
    Step(1, kDt);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenTest, RunsToTheEndValueWithCallbacksInOrderThenItsHandleIsDead) {
    int updates = 0;
    Tween t = FloatTo(8, 1).SetEase(Ease::Linear);
    t.OnStart(Note("start")).OnUpdate([&] { ++updates; }).OnStepComplete(Note("step"));
    t.OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // The step that reaches the end still counts as an update, which makes four; step, complete
    // and kill follow in that same frame.
    Step(3, kDt);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t);

    // Every call of a dead handle does nothing.
    t.Kill(true);
    t.Complete();
    t.Restart();
    t.Goto(0.5f, true);
    t.SetEase(Ease::InQuad).SetDelay(1).OnComplete(Note("late"));
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 8.0f);
    // Still the four entries of the live run: neither a second kill nor late was added.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(TweenManager::Current()->activeCount(), 0);
}

TEST_F(TweenTest, DelayHoldsTheValueAndStartValuesAreTakenWhenItEnds) {
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 6;  // moved by someone else during the delay
    // This step uses up the 0.5 s delay exactly. The tween starts at position 0 and reads 6 as its
    // start value, so nothing moves yet.
    Step(1, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Half way from 6 to 10 is 8. Elapsed leaves the delay out: of 1 s stepped, 0.5 s counts.
    Step(2, kDt);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
    // Both cases kill at half time. Without completion the value stays at 5 and OnComplete is
    // silent; with it the value jumps to 10 and OnComplete runs once. OnKill runs once either way.
    struct Case { bool complete; float expected; int completes; };
    for (const Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        value = 0;
        int completes = 0, kills = 0;
        Tween t = FloatTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Step(2, kDt);
        t.Kill(c.complete);
        EXPECT_FLOAT_EQ(value, c.expected) << "complete=" << c.complete;
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        Step(4, kDt);
        EXPECT_FLOAT_EQ(value, c.expected);
    }
}

TEST_F(TweenTest, CompleteBeforeTheStartJumpsToTheEnd) {
    Tween t = FloatTo(10, 1).SetDelay(5).OnStart(Note("start")).OnComplete(Note("complete"));
    // No frame has been stepped and the 5 s delay is still ahead. Completing starts the tween
    // first, so OnStart still comes before OnComplete.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroScaledOnesStandStill) {
    float scaled = 0, unscaled = 0;
    // The end value's type picks the kind.
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1).SetEase(Ease::Linear);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // At scale 2 a frame of 0.25 s moves the scaled tween by 0.5, the unscaled one still by 0.25.
    Time::SetTimeScale(2);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, LoopTypes) {
    // Both cycles are linear over 10. A quarter into the second, Restart runs from 0 again (2.5),
    // Yoyo runs back from 10 (7.5) and Incremental goes on from 10 towards 20 (12.5).
    struct Case { LoopType type; float atQuarterPast; float atEnd; };
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 10.0f},
        {LoopType::Yoyo, 7.5f, 0.0f},
        {LoopType::Incremental, 12.5f, 20.0f},
    };
    for (const Case& c : cases) {
        value = 0;
        int steps = 0, completes = 0;
        FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        Step(5, kDt);  // 1.25 s: a quarter into the second cycle
        EXPECT_FLOAT_EQ(value, c.atQuarterPast) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        Step(3, kDt);
        EXPECT_FLOAT_EQ(value, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilAskedToFinishTheirCycle) {
    int completes = 0, steps = 0;
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    EXPECT_TRUE(std::isinf(t.Duration()));
    Step(41, kDt);  // 10.25 s
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(completes, 0);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(t.CompletedLoops(), 10);
    // An endless tween has no last cycle to jump to, so Complete ends the current one at 10, then
    // completes and dies as usual.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

// OnStepComplete is held to a small number of calls per step, while CompletedLoops still counts
// the cycles passed. The bound of 9990 leaves room for rounding, since 0.001 is not exact in
// binary.
TEST_F(TweenTest, AStepAcrossManyCyclesStaysBounded) {
    int steps = 0;
    Tween t = FloatTo(1, 0.001f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Step(1, 10.0f);  // ten thousand cycles in one frame
    EXPECT_LE(steps, 65);
    EXPECT_GE(t.CompletedLoops(), 9990);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFromValues) {
    value = 5;
    // SetRelative makes 3 an offset from the start value: 5 + 3 = 8. The four steps also end this
    // tween before the next one uses value.
    FloatTo(3, 1).SetRelative().SetEase(Ease::Linear);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 8.0f);

    // From: jumps to the given value at once and plays back to the current one.
    value = 5;
    FloatTo(1, 1).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(value, 1.0f);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(value, 5.0f);

    // Relative from: starts at current + offset.
    value = 5;
    FloatTo(4, 1).From(true).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(value, 9.0f);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

// The tweens run side by side from zero or identity, so half time gives half of each end value.
// Rotations are compared by angle, because a quaternion and its negative describe the same turn.
TEST_F(TweenTest, EveryValueKindInterpolates) {
    int i = 0;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Color c(0, 0, 0, 0);
    Quaternion q = Quaternion::identity();
    Tween::To<int>([&] { return i; }, [&](int v) { i = v; }, 3, 1).SetEase(Ease::Linear);
    Tween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 1).SetEase(Ease::Linear);
    Tween::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(2, 4, 6), 1).SetEase(Ease::Linear);
    Tween::To<Vector4>([&] { return v4; }, [&](Vector4 v) { v4 = v; }, Vector4(2, 4, 6, 8), 1).SetEase(Ease::Linear);
    Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 1), 1).SetEase(Ease::Linear);
    Tween::To<Quaternion>([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    Step(2, kDt);
    EXPECT_EQ(i, 2);  // 1.5 rounds to the even 2
    EXPECT_EQ(v2, Vector2(1, 2));
    EXPECT_EQ(v3, Vector3(1, 2, 3));
    EXPECT_EQ(v4, Vector4(1, 2, 3, 4));
    EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    Step(2, kDt);
    EXPECT_EQ(i, 3);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);
}

TEST_F(TweenTest, CurveEaseMapsTheCurveOntoTheTween) {
    // Keys from 0 to 2: the curve's span maps onto the tween's one second.
    FloatTo(10, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 2, 1));
    // A quarter of the tween is 0.5 on the curve's axis from 0 to 2. The cubic gives 3 * 0.25^2 -
    // 2 * 0.25^3 = 0.15625, times 10.
    Step(1, kDt);
    EXPECT_NEAR(value, 1.5625f, 1e-4f);
    Step(3, kDt);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstStep) {
    Tween t = FloatTo(4, 0).OnComplete(Note("complete"));
    // Creating the tween writes nothing, even without a duration; the end value waits for the
    // first step.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ATweenOnADestroyedTargetDiesWithoutTouchingIt) {
    GameObject* g = GameObject::Create("target");
    int sets = 0;
    Tween t = Tween::To<float>([&] { return value; }, [&](float v) { value = v; ++sets; }, 10, 1)
                  .SetTarget(g)
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    Step(1, kDt);
    EXPECT_EQ(sets, 1);
    Object::DestroyImmediate(g);
    Step(4, kDt);
    EXPECT_EQ(sets, 1);
    // The tween ends silently: neither OnComplete nor OnKill runs, so cleanup placed in OnKill
    // does not happen when the target is destroyed.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(TweenManager::Current()->activeCount(), 0);
    // Killing or completing it through its handle later is harmless.
    t.Kill(true);
    t.Complete();
    EXPECT_EQ(sets, 1);
}

TEST_F(TweenTest, KillByStringIdObjectIdAndTarget) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float x = 0, y = 0, z = 0, w = 0;
    // Capturing the reference f by reference refers to the caller's float, so the lambdas stay
    // valid after make returns.
    auto make = [](float& f) {
        return Tween::To<float>([&f] { return f; }, [&f](float v) { f = v; }, 10, 1).SetEase(Ease::Linear);
    };
    // The two string ids share their beginning, so killing one and not the other shows that a
    // common prefix is no match.
    make(x).SetId("42MoveIn");
    make(y).SetId("42MoveOut");
    make(z).SetId(a);
    make(w).SetTarget(b);
    Step(2, kDt);
    EXPECT_TRUE(Tween::IsTweeningId("42MoveIn"));
    EXPECT_EQ(Tween::KillId("42MoveIn"), 1);
    EXPECT_FALSE(Tween::IsTweeningId("42MoveIn"));
    EXPECT_EQ(Tween::KillId("nothing"), 0);
    EXPECT_EQ(Tween::KillId(a), 1);
    EXPECT_EQ(Tween::KillTarget(a), 0);  // an id is not a target
    EXPECT_TRUE(Tween::IsTweeningTarget(b));
    EXPECT_EQ(Tween::KillTarget(b, true), 1);
    EXPECT_FLOAT_EQ(w, 10.0f);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 10.0f);  // only the other id kept running
    EXPECT_FLOAT_EQ(z, 5.0f);
}

TEST_F(TweenTest, TweensOnOnePropertyUpdateInCreationOrder) {
    value = 5;
    // Two tweens started in one frame on one field: the newer writes last, so it wins.
    Tween first = FloatTo(10, 0.4f).SetEase(Ease::Linear);
    Tween second = FloatTo(2, 0.4f).SetEase(Ease::Linear);
    // One step is 0.25 / 0.4 = 0.625 of the way. The first goes from 5 to 8.125, the second from
    // there towards 2, which leaves 4.296875.
    Step(1, kDt);
    // The second takes its start value when it starts, after the first wrote this frame.
    const float afterFirst = 5.0f + (10.0f - 5.0f) * 0.625f;
    EXPECT_FLOAT_EQ(value, afterFirst + (2.0f - afterFirst) * 0.625f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, PausePlayGotoRewindRestart) {
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear);
    Step(1, kDt);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(2, kDt);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Play();
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 5.0f);

    // Goto writes the value at once, without a Step. Called without its second argument it also
    // leaves the tween paused, although it was playing.
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FALSE(t.IsPlaying());
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 7.5f);

    // Rewind goes back to the start and stays paused, whereas Restart below goes back and plays.
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 0.0f);

    t.Restart();
    Step(2, kDt);
    EXPECT_FLOAT_EQ(value, 5.0f);

    // Goto past the end completes it.
    t.OnComplete(Note("complete"));
    t.Goto(3.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RotateModes) {
    struct Case { RotateMode mode; Vector3 end; Quaternion atHalf; Quaternion atEnd; };
    // The add modes differ in the side of the multiplication, and from identity both would give
    // the same result. Starting tilted by 90 degrees about x tells them apart.
    const Quaternion tilt = Quaternion::Euler(90, 0, 0);
    const Case cases[] = {
        // The shorter way: 270 degrees of yaw is -90.
        {RotateMode::Fast, {0, 270, 0}, Quaternion::Euler(0, -45, 0), Quaternion::Euler(0, 270, 0)},
        // Euler numbers: 0 to 270 passes 135.
        {RotateMode::FastBeyond360, {0, 270, 0}, Quaternion::Euler(0, 135, 0), Quaternion::Euler(0, 270, 0)},
        // Turns added about the parent's axes and about the object's own.
        {RotateMode::WorldAxisAdd, {0, 90, 0}, Quaternion::Euler(0, 45, 0) * tilt, Quaternion::Euler(0, 90, 0) * tilt},
        {RotateMode::LocalAxisAdd, {0, 90, 0}, tilt * Quaternion::Euler(0, 45, 0), tilt * Quaternion::Euler(0, 90, 0)},
    };
    for (const Case& c : cases) {
        const bool adds = c.mode == RotateMode::WorldAxisAdd || c.mode == RotateMode::LocalAxisAdd;
        Quaternion q = adds ? tilt : Quaternion::identity();
        Tween::ToRotation([&] { return q; }, [&](Quaternion v) { q = v; }, c.end, 1, c.mode).SetEase(Ease::Linear);
        Step(2, kDt);
        EXPECT_NEAR(Quaternion::Angle(q, c.atHalf), 0.0f, 0.1f) << static_cast<int>(c.mode);
        Step(2, kDt);
        EXPECT_NEAR(Quaternion::Angle(q, c.atEnd), 0.0f, 0.1f) << static_cast<int>(c.mode);
    }
}

TEST_F(TweenTest, AThrowingCallbackIsReportedAndOtherTweensGoOn) {
    float other = 0;
    // Made first, so it updates first. The other tween still moves in the same frame, so the
    // exception does not leave the update; it ends as an error log with its text.
    FloatTo(1, 1).OnUpdate([] { throw std::runtime_error("bad callback"); });
    Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(Ease::Linear);
    Step(1, kDt);
    EXPECT_TRUE(logs.Contains(LogType::Error, "bad callback"));
    EXPECT_FLOAT_EQ(other, 0.25f);
}

TEST_F(TweenTest, ACallbackMayReplaceItself) {
    Tween t = FloatTo(1, 1).SetLoops(3);
    int first = 0, second = 0;
    // The lambda holds its own copy of the handle, and mutable lets it call the setter on that
    // copy. It replaces the callback that is running right now. Of three cycles, the first reaches
    // this one and the other two its replacement.
    t.OnStepComplete([&, t]() mutable {
        ++first;
        t.OnStepComplete([&] { ++second; });
    });
    Step(12, kDt);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TweenTest, HandlesDoNotReachIntoAnotherApplication) {
    Tween t = FloatTo(10, 1);
    {
        // The tween belongs to the fixture's application. While other is the current one the
        // handle counts as dead and Kill leaves the tween alone; after the block it is live again.
        Application other;
        EXPECT_FALSE(t.IsActive());
        t.Kill();
        EXPECT_EQ(TweenManager::Current()->activeCount(), 0);
    }
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    // Declared ahead of the lambdas that capture them by reference. The callback of a reads b only
    // when it runs, by which time b has been assigned.
    Tween a, b;
    a = FloatTo(10, 1).OnUpdate([&] { b.Kill(); a.Kill(); });
    float other = 0;
    b = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    Tween made;
    FloatTo(3, 0.25f).OnComplete([&] {
        made = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 5, 0.25f).SetEase(Ease::Linear);
    });
    // a updates first and kills b before its turn, so b never writes. The third tween lasts just
    // this one frame and creates made from its OnComplete.
    Step(1, kDt);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FLOAT_EQ(other, 0.0f);
    EXPECT_TRUE(made.IsActive());  // made during the update: first step next frame
    Step(1, kDt);
    EXPECT_FLOAT_EQ(other, 5.0f);
}
}  // namespace
