/*
 * Checks when routines resume and what ends them. A routine runs at once up to its first wait, and
 * the scheduler behind app.routines() then resumes it during the frames that Step and RunFor
 * produce. Routines report through a shared log or a counter, so the order and number of resumes
 * can be compared exactly. Several tests end by checking that the scheduler's count is back to 0,
 * which shows that nothing was left behind.
 */
#include <stdexcept>

#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
class RoutineTest : public EngineTest {
protected:
    std::vector<std::string> log;
};

// An empty component that serves as the owner of routines, so that its own state and its object's
// state can end or refuse them.
struct Host : Component {};

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-start");
    co_await NextFrame{};
    log.push_back("child-end");
}

// The log is passed by reference, so it must outlive the suspended routine; the fixture member
// does.
Routine Waits(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitForSeconds{1.0f};
    log.push_back("scaled");
    co_await WaitForSecondsRealtime{1.0f};
    log.push_back("real");
    co_await Child(log);
    log.push_back("after-child");
    co_await WaitForEndOfFrame{};
    log.push_back("eof");
}
}  // namespace

TEST_F(RoutineTest, WaitsResumeAtTheirPoints) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartCoroutine(Waits(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));  // runs at once to the first wait
    Step();
    EXPECT_EQ(log.back(), "frame");
    RunFor(0.5);
    EXPECT_EQ(log.back(), "frame");
    // 0.5 s and 0.6 s add up to 1.1 s, just past the scaled wait of 1 s.
    RunFor(0.6);
    EXPECT_EQ(log.back(), "scaled");
    Time::SetTimeScale(0);  // real-time waits keep going while paused
    RunFor(0.5);
    EXPECT_EQ(log.back(), "scaled");
    // Real time has now reached 1.2 s, past the wait of 1 s. The two extra frames leave room for
    // the child's own frame wait.
    RunFor(0.7);
    Step(2);
    // The child runs inside the parent; the parent goes on after it, and the end-of-frame wait
    // resumes within the frame the child ended.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "scaled", "real", "child-start", "child-end",
                                             "after-child", "eof"}));
    EXPECT_EQ(app.routines().Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZero) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    // The lambda captures nothing and takes the log as a parameter. A closure made here dies with
    // the statement, so captures would dangle once the routine is suspended, while parameters live
    // in the routine itself.
    h->StartCoroutine([](std::vector<std::string>& l) -> Routine {
        co_await WaitForSeconds{0.1f};
        l.push_back("done");
    }(log));
    Time::SetTimeScale(0);
    RunFor(2);
    EXPECT_TRUE(log.empty());
    Time::SetTimeScale(1);
    RunFor(0.2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, StopByHandleByOwnerAndByDeactivation) {
    auto forever = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    GameObject* g = GameObject::Create("g");
    auto* h = g->AddComponent<Host>();
    int a = 0, b = 0, c = 0;
    Coroutine ca = h->StartCoroutine(forever(a));
    h->StartCoroutine(forever(b));
    Step();
    h->StopCoroutine(ca);
    Step();
    // The start counts 1 and the first Step 2, then ca is stopped; b goes on to 3.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    h->SetEnabled(false);  // disabling the component does not stop its routines
    Step();
    EXPECT_EQ(b, 4);
    g->SetActive(false);  // deactivating the object does
    Step();
    EXPECT_EQ(b, 4);
    g->SetActive(true);
    h->SetEnabled(true);
    // A default handle stands for a refused start, so this shows that the object accepts routines
    // again.
    EXPECT_FALSE(h->StartCoroutine(forever(c)) == Coroutine{});
    Object::Destroy(g);
    Step();
    // The extra frame proves that the counter no longer moves once the object is gone.
    Step();
    EXPECT_EQ(c, 2);  // ran once at start and once in the frame the object was destroyed
    EXPECT_EQ(app.routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectsRefuseRoutinesAndUntilWaitsForItsCondition) {
    GameObject* g = GameObject::Create("g");
    auto* h = g->AddComponent<Host>();
    bool flag = false;
    h->StartCoroutine([](bool& f, std::vector<std::string>& l) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        l.push_back("until");
    }(flag, log));
    Step(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Step();
    EXPECT_EQ(log.size(), 1u);
    g->SetActive(false);
    // On an inactive object the start is refused and the returned handle tests as false.
    EXPECT_FALSE(h->StartCoroutine(Child(log)));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    // Throws only after a wait, so the exception comes up while the scheduler resumes the routine
    // and not inside StartCoroutine.
    h->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }());
    Step();
    EXPECT_TRUE(logs.Contains(LogType::Error, "routine failed"));
    EXPECT_EQ(app.routines().Count(), 0u);
}

TEST_F(RoutineTest, CancellationTokenDropsATask) {
    CancellationTokenSource cts;
    int n = 0;
    // Started on the scheduler without a Host, so the token is what ends this endless loop. It
    // counts once at the start and once in the first Step, then the cancel drops it.
    app.routines().Start([](int& k) -> Routine {
        for (;;) {
            ++k;
            co_await NextFrame{};
        }
    }(n), 0, cts.Token());
    Step();
    cts.Cancel();
    Step(3);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(app.routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartOthers) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    struct Ctx {
        Host* h;
        Coroutine self;
        std::vector<std::string>* log;
    } ctx{h, {}, &log};
    ctx.self = h->StartCoroutine([](Ctx& c) -> Routine {
        // The handle is stored only after StartCoroutine returns, so the routine must wait a frame
        // before it reads c.self.
        co_await NextFrame{};
        c.h->StartCoroutine(Child(*c.log));
        c.h->StopCoroutine(c.self);
        c.log->push_back("still-runs-until-next-wait");
        co_await NextFrame{};
        c.log->push_back("never");
    }(ctx));
    Step(3);
    // The nested start runs to its first wait at once, so child-start comes first. Stopping itself
    // does not cut the routine off midway; it is just not resumed again.
    EXPECT_EQ(log, (std::vector<std::string>{"child-start", "still-runs-until-next-wait", "child-end"}));
}
