/*
 * Checks the engine's static services: random numbers, the main-thread queue, logging and the wall
 * clock, together with the application's phase hooks. Queue and hook tests push names into a local
 * vector from their callbacks, advance frames with Step and compare the order. The log tests read
 * what the fixture captured.
 */
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

class ServicesTest : public EngineTest {};

TEST_F(ServicesTest, RandomRangesFollowTheEngine) {
    Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // max excluded
        // With three possible values and 2000 draws, a run without a single 0 is practically
        // impossible, and the fixed seed makes the outcome repeatable.
        sawMin |= v == 0;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // The second argument stays the excluded end even when it is the lower one, so the possible
    // results are 3, 4 and 5.
    int r = Random::Range(5, 2);  // reversed bounds stay within them
    EXPECT_GT(r, 2);
    EXPECT_LE(r, 5);

    RandomGenerator a(99), b(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
}

TEST_F(ServicesTest, MainThreadQueueRunsOnLaterFrames) {
    std::vector<std::string> order;
    MainThread::Post([&] { order.push_back("next"); });
    MainThread::PostAfterFrames(3, [&] { order.push_back("third"); });
    MainThread::PostAfterSeconds(1.0, [&] { order.push_back("second"); });
    Time::SetTimeScale(0);  // real-time delays keep counting
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"next"}));
    Step(2);
    // This is the third frame in all. Three frames of 1/60 s make only 0.05 s, so the one-second
    // callback is still waiting.
    EXPECT_EQ(order.back(), "third");
    RunFor(1.0);
    EXPECT_EQ(order.back(), "second");
}

// Waiting callbacks keep their order around ones that ran; a callback may post or drain the
// queue itself without losing the ones still to run in the outer drain.
TEST_F(ServicesTest, MainThreadQueueKeepsOrderThroughPostsAndNestedDrains) {
    std::vector<std::string> order;
    // The callback due at once sits between two that wait; taking it out must not swap a and c.
    MainThread::PostAfterFrames(2, [&] { order.push_back("a"); });
    MainThread::Post([&] { order.push_back("now"); });
    MainThread::PostAfterFrames(2, [&] { order.push_back("c"); });
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"now"}));
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"now", "a", "c"}));

    order.clear();
    MainThread::Post([&] {
        order.push_back("outer1");
        MainThread::Post([&] { order.push_back("posted"); });
        MainThread::Drain(Time::unscaledTimeAsDouble(), 0);  // runs "posted" at once
    });
    MainThread::Post([&] { order.push_back("outer2"); });
    Step();
    // The nested drain runs the newly posted callback at once but not outer2, which was already
    // due in the outer drain and follows when that one resumes.
    EXPECT_EQ(order, (std::vector<std::string>{"outer1", "posted", "outer2"}));
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(ServicesTest, LogSwitchLevelAndTags) {
    Debug::SetLogEnabled(false);
    Debug::Log("hidden");
    // The log switch covers Debug only; messages through EngineLog still arrive.
    EngineLog::Error("engine problem");
    EXPECT_FALSE(logs.Contains("hidden"));
    EXPECT_TRUE(logs.Contains("engine problem"));
    Debug::SetLogEnabled(true);
    Debug::SetFilterLogType(LogType::Warning);
    Debug::Log("info");
    Debug::LogWarning("warn");
    EXPECT_FALSE(logs.Contains("info"));
    EXPECT_TRUE(logs.Contains("warn"));
    Debug::SetFilterLogType(LogType::Log);
    // With colours off, known tags are removed with their brackets, while an unknown tag stays as
    // ordinary text.
    EXPECT_EQ(Debug::FormatTags("<color=red>[Ads]</color> <b>x</b> <unknown>", false), "[Ads] x <unknown>");
    EXPECT_EQ(Debug::FormatTags("<color=red>a</color>", true), "\x1b[31ma\x1b[39m");
    // Each pair of hex digits becomes one decimal channel: FF is 255, D7 is 215 and 00 is 0.
    EXPECT_EQ(Debug::FormatTags("<color=#FFD700>a</color>", true), "\x1b[38;2;255;215;0ma\x1b[39m");
    EXPECT_EQ(Debug::FormatTags("<color=#FFD7>a</color>", false), "a");
}

TEST_F(ServicesTest, WallClockCanBePinnedAndAdvanced) {
    WallClock::SetFake(WallClock::TimePoint(std::chrono::seconds(1'000'000)));
    // Only the difference is tested later, so this clock may start from a different origin than
    // the pinned one.
    double u = WallClock::UnbiasedSeconds();
    WallClock::Advance(2.5);
    EXPECT_DOUBLE_EQ(WallClock::NowSeconds(), 1'000'002.5);
    EXPECT_DOUBLE_EQ(WallClock::UnbiasedSeconds(), u + 2.5);
}

TEST_F(ServicesTest, HooksAddedOrRemovedWhileRunningKeepTheirOrder) {
    std::vector<std::string> calls;
    // Declared ahead of the hook and captured by reference, because the id is known only once
    // AddHook has returned.
    Application::HookId self = 0;
    bool added = false;
    app.AddHook(Phase::Tween, [&] {
        calls.push_back("b");
        if (!added) {
            added = true;
            app.AddHook(Phase::Tween, [&] { calls.push_back("a"); }, -10);  // sorts before the running one
        }
    });
    self = app.AddHook(Phase::Tween, [&] {
        calls.push_back("c");
        app.RemoveHook(self);  // removing itself while it runs
    }, 5);
    Step();
    // The hook added during the pass waits for the next frame, although it sorts first; its
    // insertion makes b neither run twice nor push c out.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}
