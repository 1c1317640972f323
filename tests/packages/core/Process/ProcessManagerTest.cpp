/*
 * Drives a ProcessManager by hand and checks the life of a process: launching begins it,
 * UpdateProcesses advances it, and terminating or cancelling takes it off the list in a pass.
 * Probe objects write their calls into the fixture's journal, so a test can compare the exact
 * order of begin, update, callback and follow-up. The countdown tests advance a manager or a fake
 * wall clock and watch the number, while the last test lets a ProcessRythmer component feed its
 * own manager from engine frames.
 */
#include "packages/core/Process/ProcessManager.h"
#include "packages/core/Process/ProcessRythmer.h"
#include "packages/core/Process/Sample/CountDownProcess.h"
#include "packages/core/Process/Sample/CountDownProcessPause.h"
#include "packages/core/Process/Sample/TimedProcess.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace {
// Writes every call into a shared journal; terminates or cancels on the update it is told to.
struct Probe : Process {
    Probe(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void Update(float) override {
        ++updates;
        journal.push_back(name + ".Update");
        // Compared after the increment, so 1 means the first update, and the default -1 can never
        // match.
        if (updates == terminateOn) Terminate();
        if (updates == cancelOn) Cancel();
    }
    void Pause(bool isPause) override { journal.push_back(name + (isPause ? ".Pause" : ".Resume")); }
    void OnBegin() override { journal.push_back(name + ".Begin"); }
    void OnTerminate() override { journal.push_back(name + ".Terminate"); }

    std::string name;
    // A reference, so that several probes write one common sequence; the vector has to outlive
    // them.
    std::vector<std::string>& journal;
    int updates = 0;
    int terminateOn = -1;
    int cancelOn = -1;
};
using V = std::vector<std::string>;

class ProcessManagerTest : public EngineTest {
protected:
    std::shared_ptr<Probe> Make(const std::string& n) { return std::make_shared<Probe>(n, journal); }
    // Declared before the manager, so it is destroyed after it and outlives the processes the
    // manager still holds.
    V journal;
    ProcessManager manager;
};
}  // namespace

TEST_F(ProcessManagerTest, FollowUpsStartAtTheEndOfThePassAndUpdateInTheNext) {
    auto a = Make("A");
    a->terminateOn = 1;
    a->Attach(Make("B"));
    a->Attach(Make("C"));
    // Added after the follow-ups were attached, yet expected before their Begin: the order comes
    // from the manager, not from the order of these calls.
    a->TerminateCallback.AddListener([this] { journal.push_back("A.Callback"); });
    manager.LaunchProcess(a);
    EXPECT_EQ(a->State(), ProcessState::STARTED);
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(journal, (V{"A.Begin", "A.Update", "A.Terminate", "A.Callback", "B.Begin", "C.Begin"}));
    ASSERT_EQ(manager.Processes().size(), 2u);
    // Follow-ups keep the order in which they were attached, so B takes the first place.
    EXPECT_EQ(manager.Processes()[0], a->Attached[0]);
    journal.clear();
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(journal, (V{"B.Update", "C.Update"}));
}

TEST_F(ProcessManagerTest, ACancelledProcessLeavesWithoutCallbackOrFollowUps) {
    auto a = Make("A");
    a->cancelOn = 1;
    auto b = Make("B");
    a->Attach(b);
    bool called = false;
    a->TerminateCallback.AddListener([&] { called = true; });
    manager.LaunchProcess(a);
    manager.UpdateProcesses(0.1f);
    EXPECT_TRUE(manager.Processes().empty());
    EXPECT_FALSE(called);
    // B was attached but never launched, so it has not left its initial state.
    EXPECT_EQ(b->State(), ProcessState::CREATED);
    EXPECT_EQ(journal, (V{"A.Begin", "A.Update"}));
    // The message speaks of a countdown although Probe counts nothing, so a change to that wording
    // breaks this test.
    EXPECT_TRUE(logs.Contains("count down Cancel"));
}

TEST_F(ProcessManagerTest, AProcessThatRestartsInItsCallbackStays) {
    auto a = Make("A");
    a->terminateOn = 1;
    // Captures a raw pointer, because a shared_ptr held by the process's own listener would form a
    // cycle and keep it alive forever. Starting again puts the state back to STARTED before the
    // manager decides whether to drop the process.
    a->TerminateCallback.AddListener([p = a.get()] { p->Start(); });
    manager.LaunchProcess(a);
    manager.UpdateProcesses(0.1f);
    ASSERT_EQ(manager.Processes().size(), 1u);
    EXPECT_EQ(a->State(), ProcessState::STARTED);
}

TEST_F(ProcessManagerTest, PauseSkipsTerminatedAndCancelledProcesses) {
    auto live = Make("Live");
    auto done = Make("Done");
    auto gone = Make("Gone");
    manager.LaunchProcess(live);
    manager.LaunchProcess(done);
    manager.LaunchProcess(gone);
    done->Terminate();  // outside a pass: still listed
    gone->Cancel();
    // Drops the three Begin entries and Done.Terminate, leaving only what the pause calls write.
    journal.clear();
    manager.PauseProcesses(true);
    manager.PauseProcesses(false);
    EXPECT_EQ(journal, (V{"Live.Pause", "Live.Resume"}));
    // The dead entries go in this pass: of three launched, Done and Gone are dropped and Live
    // remains.
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(manager.Processes().size(), 1u);
}

TEST_F(ProcessManagerTest, AnEmptyManagerDoesNothing) {
    for (int i = 0; i < 3; ++i) {
        manager.UpdateProcesses(0.016f);
        manager.PauseProcesses(i % 2 == 0);
    }
    // A null process is ignored rather than stored, so later passes have nothing to dereference.
    manager.LaunchProcess(nullptr);
    EXPECT_TRUE(manager.Processes().empty());
}

TEST_F(ProcessManagerTest, CountDownFromThreeReachesZeroOnTheThirdSecond) {
    auto countdown = std::make_shared<CountDownProcess>(3, 0);
    std::vector<int> seen;
    countdown->TimeUpdateCallback.AddListener([&](int n) { seen.push_back(n); });
    manager.LaunchProcess(countdown);
    // The start number is reported by the launch itself, before any update; three updates of one
    // second then give 2, 1 and 0.
    EXPECT_EQ(seen, (std::vector<int>{3}));
    manager.UpdateProcesses(1);
    manager.UpdateProcesses(1);
    EXPECT_EQ(countdown->State(), ProcessState::STARTED);
    manager.UpdateProcesses(1);
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(countdown->Current(), 0);
    EXPECT_TRUE(manager.Processes().empty());
}

TEST_F(ProcessManagerTest, CountDownTakesPausedWholeSecondsOffOnResume) {
    struct Case {
        int start, end;
        double pausedSeconds;
        int expected;
        bool terminated;
    };
    const std::vector<Case> cases = {
        {10, 0, 2.5, 8, false},  // whole seconds of the unbiased clock
        {10, 0, 0.4, 10, false},
        {5, 2, 60, 2, true},  // never below the end number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pausedSeconds);
        // The clock starts 200 ms past a whole second. A pause of 0.4 s ends at 0.6 within the
        // same second and takes nothing off; 2.5 s ends at 2.7, two whole seconds later, so 10
        // becomes 8.
        WallClock::SetFake(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50) +
                           std::chrono::milliseconds(200));
        auto countdown = std::make_shared<CountDownProcess>(c.start, c.end);
        ProcessManager m;
        m.LaunchProcess(countdown);
        countdown->Pause(false);  // no pause noted: nothing changes
        EXPECT_EQ(countdown->Current(), c.start);
        m.PauseProcesses(true);
        WallClock::Advance(c.pausedSeconds);
        m.PauseProcesses(false);
        EXPECT_EQ(countdown->Current(), c.expected);
        // In the 60 second case 5 - 60 is held at the end number 2, and reaching it on resume also
        // terminates the countdown without another update.
        EXPECT_EQ(countdown->State() == ProcessState::TERMINATED, c.terminated);
    }
}

TEST_F(ProcessManagerTest, CountDownPauseOnlyStoresTheFlag) {
    auto countdown = std::make_shared<CountDownProcessPause>(3, 0);
    manager.LaunchProcess(countdown);
    manager.PauseProcesses(true);
    EXPECT_TRUE(countdown->IsPaused());
    manager.UpdateProcesses(1);  // not iOS: the count goes on
    EXPECT_EQ(countdown->Current(), 2);
    manager.PauseProcesses(false);
    EXPECT_EQ(countdown->Current(), 2);
}

TEST_F(ProcessManagerTest, TheRythmerStepsWithScaledTime) {
    auto* rythmer = GameObject::Create("Rythmer")->AddComponent<ProcessRythmer>();
    auto timed = std::make_shared<TimedProcess>(1.0f);
    rythmer->ProcessManager.LaunchProcess(timed);
    // 30 frames of 0.02 s give 0.6 s, short of the full second, so the process is still running
    // for the two checks that follow.
    Step(30, 0.02f);
    EXPECT_NEAR(timed->Elapsed(), 0.6f, 1e-4f);
    Time::SetTimeScale(0);
    Step(30, 0.02f);
    EXPECT_NEAR(timed->Elapsed(), 0.6f, 1e-4f);
    // Restores the scale first, so that the flag on the next line is the only thing left that can
    // hold the process still.
    Time::SetTimeScale(1);
    rythmer->useUnityTime = false;
    Step(30, 0.02f);
    EXPECT_NEAR(timed->Elapsed(), 0.6f, 1e-4f);
}
