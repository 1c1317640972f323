/*
 * Runs sequences of tweens frame by frame and checks when the parts move and in which order
 * callbacks fire. Each test builds a timeline from linear tweens on the fixture's floats, advances
 * the engine with Step, and compares the floats or the recorded callback names. Building comes
 * before stepping, because a sequence that has begun to play accepts no more parts. The later
 * tests cover ownership: a nested tween is driven and ended by its sequence, not by its own
 * handle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
// A quarter is exact in binary, so adding up frames brings no rounding error and events at 0.5 or
// 1.0 land exactly on a frame.
constexpr float kDt = 0.25f;

class SequenceTest : public EngineTest {
protected:
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;

    // The getter and setter hold a reference to the float, so it must outlive the tween. Linear
    // easing makes expected values plain proportions of the time.
    static Tween Linear(float& f, float end, float duration) {
        return Tween::To<float>([&f] { return f; }, [&f](float v) { f = v; }, end, duration).SetEase(Ease::Linear);
    }
    // The returned callback appends to the fixture's log when it runs, not when it is made.
    auto Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, CallbacksFireInTimelineOrder) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1).OnStart(Note("a.start")).OnComplete(Note("a.complete")));
    s.AppendCallback(Note("appended"));
    s.AppendInterval(0.5f);
    s.InsertCallback(0.25f, Note("inserted"));
    s.InsertCallback(0, Note("at0"));
    s.OnStart(Note("start")).OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The tween fills 0 to 1 and the interval extends that to 1.5. Callbacks take no time, and the
    // inserted ones do not move the end.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);

    Step(1, kDt);
    // Equal times keep the order of adding: the tween went in before the callback at 0.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "a.start", "at0", "inserted"}));
    Step(2, kDt);
    EXPECT_EQ(log.size(), 4u);  // nothing at 0.5 or 0.75
    Step(1, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "a.start", "at0", "inserted", "a.complete", "appended"}));
    // Reaches 1.5, where the loop's step callback comes first, then completion, then the kill that
    // follows it.
    Step(2, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "a.start", "at0", "inserted", "a.complete", "appended", "step",
                                             "complete", "kill"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AppendJoinInsertAndPrependIntervalPlaceTweens) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 4, 1));
    s.Join(Linear(b, 2, 0.5f));
    s.Insert(2, Linear(c, 1, 1));
    // Shifts everything already placed by 0.5. a then runs from 0.5 to 1.5, b joins it from 0.5 to
    // 1.0, and c runs from 2.5 to 3.5.
    s.PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);

    // The frame counts are steps since the previous mark, not totals.
    struct Mark { int frames; float a, b, c; };
    const Mark marks[] = {
        {2, 0, 0, 0},        // 0.5 s: the prepended interval
        {1, 1, 1, 0},        // 0.75 s
        {1, 2, 2, 0},        // 1.0 s: b done
        {3, 4, 2, 0},        // 1.75 s: a done at 1.5
        {4, 4, 2, 0.25f},    // 2.75 s: c started at 2.5
        {4, 4, 2, 1},        // past the end
    };
    for (const Mark& m : marks) {
        Step(m.frames, kDt);
        EXPECT_FLOAT_EQ(a, m.a);
        EXPECT_FLOAT_EQ(b, m.b);
        EXPECT_FLOAT_EQ(c, m.c);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    Sequence s = Sequence::Create();
    s.AppendCallback(Note("begin"));
    s.Append(Linear(a, 10, 0.5f));
    s.SetLoops(2);
    s.OnStepComplete(Note("step")).OnComplete(Note("complete"));
    // The first loop ends at 0.5, so 0.75 is halfway through the second: a has restarted and is
    // back at 5, and begin has fired again.
    Step(3, kDt);  // 0.75 s
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "step", "begin"}));
    Step(1, kDt);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "step", "begin", "step", "complete"}));
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBack) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 10, 1));
    s.SetLoops(2, LoopType::Yoyo);
    // At 1.25 s the second loop has played a quarter backwards, 10 - 2.5 = 7.5. It ends at the
    // start value, 0.
    Step(5, kDt);
    EXPECT_FLOAT_EQ(a, 7.5f);
    Step(3, kDt);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    Tween inner = Linear(a, 10, 1).SetLoops(-1);
    Sequence s = Sequence::Create();
    s.Append(inner);
    EXPECT_TRUE(inner.IsNested());
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);  // endless loops become one inside a sequence
    // The nested tween no longer counts by itself; only the sequence does.
    EXPECT_EQ(TweenManager::Current()->activeCount(), 1);

    // The nested tween refuses its own controls.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(inner.IsActive());
    Step(2, kDt);
    EXPECT_FLOAT_EQ(a, 5.0f);

    // Kill by id or target does not reach into sequences; killing the sequence kills it.
    inner.SetId("inner");
    // The result is the number of tweens killed.
    EXPECT_EQ(Tween::KillId("inner"), 0);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    Step(2, kDt);
    EXPECT_FLOAT_EQ(a, 5.0f);
}

TEST_F(SequenceTest, RefusesTweensItCannotDrive) {
    Tween started = Linear(a, 1, 1);
    Step(1, kDt);
    Sequence s = Sequence::Create();
    s.Append(started);
    EXPECT_FALSE(started.IsNested());
    EXPECT_TRUE(logs.Contains(LogType::Warning, "already started"));
    // Appending a sequence to itself would make a cycle, and a default-made handle has no tween
    // behind it. Both are refused and add no duration.
    s.Append(s);
    s.Append(Tween());
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);

    // Once the sequence plays, nothing more goes in.
    Sequence t = Sequence::Create();
    t.Append(Linear(b, 1, 1));
    // One frame is enough to start t and lock its timeline.
    Step(1, kDt);
    Tween late = Linear(c, 1, 1);
    t.Append(late);
    EXPECT_FALSE(late.IsNested());
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

TEST_F(SequenceTest, CompleteAndKillWithCompletionRunTheRestOfTheTimeline) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 10, 1));
    s.AppendCallback(Note("end"));
    s.Append(Linear(b, 3, 1));
    s.OnComplete(Note("complete"));
    Step(1, kDt);
    // At 0.25 s a is still moving and b has not begun. Completing must still run the rest in
    // order, so a ends, the callback fires, and b goes to its end value.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
}

TEST_F(SequenceTest, ASequenceNestsInASequence) {
    Sequence inner = Sequence::Create();
    inner.AppendCallback(Note("inner.begin"));
    inner.Append(Linear(b, 2, 0.5f));
    inner.OnComplete(Note("inner.complete"));
    Sequence outer = Sequence::Create();
    outer.Append(Linear(a, 1, 0.5f));
    outer.Append(inner);
    outer.AppendCallback(Note("outer.end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    // At 0.5 s the outer timeline enters the inner one, so the callback at the inner start fires
    // in the frame in which a finishes.
    Step(2, kDt);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner.begin"}));
    Step(1, kDt);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Both endings fall on 1.0 s, and the inner completion must come before the outer callback
    // placed after it.
    Step(1, kDt);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner.begin", "inner.complete", "outer.end"}));
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(TweenManager::Current()->activeCount(), 0);
}

TEST_F(SequenceTest, BuildingASequenceInACallbackKeepsTheOtherTweensRunning) {
    Tween waiting = Linear(a, 1, 1).SetDelay(10);  // made earlier, not started yet
    bool built = false;
    Linear(b, 1, 1).OnUpdate([&] {
        // OnUpdate runs every frame, but the sequence may be built only once.
        if (built) return;
        built = true;
        Sequence s = Sequence::Create();
        // Nesting takes waiting away from the manager's own tweens while the manager is in the
        // middle of updating them. If that shifted its iteration, c could miss this frame and
        // would not read 0.25 below.
        s.Append(waiting);
    });
    Linear(c, 1, 1);
    Step(1, kDt);
    EXPECT_TRUE(waiting.IsNested());
    EXPECT_FLOAT_EQ(c, 0.25f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(SequenceTest, UnscaledSequenceRunsAtTimeScaleZero) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 10, 1));
    // Makes the sequence follow unscaled time, so it advances although the time scale is zero.
    s.SetUpdate(true);
    Time::SetTimeScale(0);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(a, 5.0f);
}
}  // namespace
