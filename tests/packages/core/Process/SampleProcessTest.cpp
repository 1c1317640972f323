#include <cmath>

#include "packages/core/Process/ProcessManager.h"
#include "packages/core/Process/Sample/FadeInProcess.h"
#include "packages/core/Process/Sample/FadeOutProcess.h"
#include "packages/core/Process/Sample/InterpolateProcess.h"
#include "packages/core/Process/Sample/LinearInterpolateProcess.h"
#include "packages/core/Process/Sample/SpriteFadeProcess.h"
#include "packages/core/Process/Sample/TimedProcess.h"
#include "packages/core/Process/Sample/TranformInterpolateProcess.h"
#include "packages/core/Process/Sample/TransformInterpolateProcess.h"
#include "packages/core/Process/Sample/TransformMoveXProcess.h"
#include "packages/core/Process/Sample/TransformScaleProcess.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace {
// Stands in for a UI graphic or a sprite renderer.
struct Tinted : Component {
    // The alpha of 0.5 differs from the default starts 0 and 1, so a fade that begins at the
    // current alpha can be told from one that does not.
    Color colour{0.2f, 0.4f, 0.6f, 0.5f};
    Color color() const { return colour; }
    void SetColor(const Color& c) { colour = c; }
};

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class SampleProcessTest : public EngineTest {
protected:
    SampleProcessTest() {
        tinted = GameObject::Create("Graphic")->AddComponent<Tinted>();
        mover = GameObject::Create("Mover")->transform();
    }
    // Launches and steps until the process leaves the manager (at most `limit` steps).
    int Run(const std::shared_ptr<Process>& p, float dt, int limit = 100) {
        // A fresh manager holds nothing but this process, so an empty list means that it has
        // finished or was cancelled.
        ProcessManager m;
        m.LaunchProcess(p);
        int steps = 0;
        // The limit keeps a process that never ends from hanging the test; the result then equals
        // the limit.
        while (!m.Processes().empty() && steps < limit) {
            m.UpdateProcesses(dt);
            ++steps;
        }
        return steps;
    }
    Tinted* tinted = nullptr;
    Transform* mover = nullptr;
};
}  // namespace

TEST_F(SampleProcessTest, InterpolationFollowsTheTimePortionAndEndsOnTheEndValue) {
    auto p = std::make_shared<InterpolateProcess>(2.0f, 0.0f, 10.0f);
    ProcessManager m;
    m.LaunchProcess(p);
    std::vector<float> values;
    for (int i = 0; i < 4; ++i) {
        // Each step is a quarter of the 2 s length: 0.5 / 2 = 0.25, and 0.25 of the way from 0 to
        // 10 is 2.5.
        m.UpdateProcesses(0.5f);
        values.push_back(p->CurrentValue());
    }
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
    EXPECT_TRUE(m.Processes().empty());
    EXPECT_FLOAT_EQ(p->TimePortion(), 1.0f);
}

TEST_F(SampleProcessTest, FadeFormsStartAndEndWhereTheyShould) {
    using G = Tinted;
    struct Case {
        const char* form;
        std::function<std::shared_ptr<InterpolateProcess>(Ref<G>)> make;
        float start, end;
    };
    const std::vector<Case> cases = {
        {"in", [](Ref<G> g) { return std::make_shared<FadeInProcess<G>>(1.0f, g); }, 1, 0},
        {"in current", [](Ref<G> g) { return std::make_shared<FadeInProcess<G>>(1.0f, g, CurrentAlpha{}); }, 0.5f, 0},
        {"in to", [](Ref<G> g) { return std::make_shared<FadeInProcess<G>>(1.0f, g, 0.25f); }, 1, 0.25f},
        {"in from to", [](Ref<G> g) { return std::make_shared<FadeInProcess<G>>(1.0f, g, 0.3f, 0.9f); }, 0.3f, 0.9f},
        {"in current to",
         [](Ref<G> g) { return std::make_shared<FadeInProcess<G>>(1.0f, g, CurrentAlpha{}, 0.75f); }, 0.5f, 0.75f},
        {"out", [](Ref<G> g) { return std::make_shared<FadeOutProcess<G>>(1.0f, g); }, 0, 1},
        {"out current", [](Ref<G> g) { return std::make_shared<FadeOutProcess<G>>(1.0f, g, CurrentAlpha{}); }, 0.5f, 1},
        {"out to", [](Ref<G> g) { return std::make_shared<FadeOutProcess<G>>(1.0f, g, 0.25f); }, 0, 0.25f},
        {"out current to",
         [](Ref<G> g) { return std::make_shared<FadeOutProcess<G>>(1.0f, g, CurrentAlpha{}, 0.75f); }, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Set before the process is made, because the previous case left its end value in the
        // graphic and the current-alpha forms start from what they find there.
        tinted->colour = {0.2f, 0.4f, 0.6f, 0.5f};
        auto p = c.make(tinted);
        ProcessManager m;
        m.LaunchProcess(p);
        m.UpdateProcesses(0.5f);
        // Half of the 1 s length has passed, so the alpha lies midway: "in current to" gives (0.5
        // + 0.75) / 2 = 0.625.
        EXPECT_FLOAT_EQ(tinted->colour.a, (c.start + c.end) / 2);
        EXPECT_FLOAT_EQ(tinted->colour.r, 0.2f);  // the colour stays
        m.UpdateProcesses(0.5f);
        EXPECT_FLOAT_EQ(tinted->colour.a, c.end);
    }
    // With no graphic the current-alpha forms fall back to their default start.
    FadeInProcess<G> orphan(1.0f, Ref<G>(), CurrentAlpha{});
    // Read without a launch, so the start value is already in place once the constructor has run.
    EXPECT_FLOAT_EQ(orphan.CurrentValue(), 1.0f);
}

// A portion computed as elapsed / length would be 0 / 0 or a division by zero here. Each process
// has to end on its end value in a single step instead. The "journey" case has no length because
// its two ends are the same point.
TEST_F(SampleProcessTest, ZeroLengthProcessesFinishWithoutNaN) {
    mover->SetPosition({4, 5, 6});
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Process>()> make;
        std::function<void()> check;
    };
    // Filled by the make function of the first case, whose assignment both stores and returns the
    // process, so that check can read its value after the run.
    std::shared_ptr<InterpolateProcess> interpolate;
    const std::vector<Case> cases = {
        {"interpolate",
         [&] { return interpolate = std::make_shared<InterpolateProcess>(0.0f, 2.0f, 8.0f); },
         [&] { EXPECT_FLOAT_EQ(interpolate->CurrentValue(), 8.0f); }},
        {"fade", [&] { return std::make_shared<FadeInProcess<Tinted>>(0.0f, tinted); },
         [&] { EXPECT_FLOAT_EQ(tinted->colour.a, 0.0f); }},
        {"sprite fade", [&] { return std::make_shared<SpriteFadeProcess<Tinted>>(tinted, 0.3f, 0.0f); },
         [&] { EXPECT_FLOAT_EQ(tinted->colour.a, 0.3f); }},
        {"vector",
         [&] { return std::make_shared<TransformInterpolateProcess>(mover, Vector3(0, 0, 0), Vector3(1, 2, 3), 0.0f); },
         [&] { EXPECT_EQ(mover->position(), Vector3(1, 2, 3)); }},
        {"journey",
         [&] { return std::make_shared<TranformInterpolateProcess>(mover, Vector3(7, 7, 7), Vector3(7, 7, 7), 3.0f); },
         [&] { EXPECT_EQ(mover->position(), Vector3(7, 7, 7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A start that is neither 0 nor 0.3 shows that the fades really wrote their end value.
        tinted->colour.a = 1.0f;
        EXPECT_EQ(Run(c.make(), 0.016f), 1);
        EXPECT_TRUE(std::isfinite(tinted->colour.a));
        EXPECT_TRUE(IsFinite(mover->position()));
        c.check();
    }
}

TEST_F(SampleProcessTest, LinearMovesBySpeedUntilWithinEpsilon) {
    auto p = std::make_shared<LinearInterpolateProcess>(0.0f, 1.0f, 2.0f, 0.05f);
    std::vector<float> seen;
    p->TimeUpdateCallback.AddListener([&](float v) { seen.push_back(v); });
    // Speed 2 times 0.25 s moves 0.5 a step: 0.5, then 1.0. The second update already arrives, but
    // the process leaves only in the third, which reports the end value once more.
    EXPECT_EQ(Run(p, 0.25f), 3);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 1.0f}));  // the last from termination

    mover->SetPosition({0, 3, 0});
    auto slide = std::make_shared<TransformMoveXProcess>(mover, 0.0f, 10.0f, 4.0f);
    // Replaces the range 0 to 10 given above with 5 to 0. After 0.5 s at speed 4 the position is 5
    // - 2 = 3, while y keeps its 3.
    slide->SetInfo(5.0f, 0.0f);  // backwards: the speed turns negative
    ProcessManager m;
    m.LaunchProcess(slide);
    m.UpdateProcesses(0.5f);
    EXPECT_EQ(mover->position(), Vector3(3, 3, 0));
    // About 30 steps cover the remaining 3 units; the bound of 100 stops the loop if the process
    // steps past its end without noticing.
    for (int i = 0; i < 100 && !m.Processes().empty(); ++i) m.UpdateProcesses(0.025f);  // steps of 0.1
    EXPECT_TRUE(m.Processes().empty());
    // The process may stop anywhere within its tolerance of the end, so the check allows a
    // distance and not an exact zero.
    EXPECT_LE(std::fabs(mover->position().x), 0.2f + 1e-5f);
}

TEST_F(SampleProcessTest, VectorProcessesWaitTheDelayApplyTheCurveAndComplete) {
    bool completed = false;
    auto p = std::make_shared<TransformInterpolateProcess>(
        mover, Vector3(0, 0, 0), Vector3(10, 0, 0), 1.0f, false, 0.5f, [](float k) { return k * k; },
        [&] { completed = true; });
    ProcessManager m;
    m.LaunchProcess(p);
    m.UpdateProcesses(0.5f);  // the delay
    EXPECT_EQ(mover->localPosition(), Vector3(0, 0, 0));
    m.UpdateProcesses(0.5f);
    // The time counted starts after the delay: 0.5 s of 1 s gives k = 0.5, the curve makes it
    // 0.25, and 0.25 * 10 = 2.5.
    EXPECT_FLOAT_EQ(mover->localPosition().x, 2.5f);
    // This brings the total to 1.5 s, the delay of 0.5 plus the length of 1, so the end value and
    // the completion call both fall in this update.
    m.UpdateProcesses(0.5f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(mover->localPosition(), Vector3(10, 0, 0));

    auto scale = std::make_shared<TransformScaleProcess>(mover, Vector3::one(), Vector3(2, 2, 2), 1.0f);
    ProcessManager s;
    s.LaunchProcess(scale);
    s.UpdateProcesses(0.5f);
    // Halfway from 1 to 2 on each axis.
    EXPECT_EQ(mover->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    // The process still points at this transform. Its next update has to notice that the target is
    // gone and cancel itself instead of writing to it.
    Object::DestroyImmediate(mover->gameObject());
    s.UpdateProcesses(0.5f);
    EXPECT_EQ(scale->State(), ProcessState::CANCELLED);
    EXPECT_TRUE(s.Processes().empty());
}

TEST_F(SampleProcessTest, SpriteFadeGoesWhiteClampsAndCancelsWithoutItsRenderer) {
    bool completed = false;
    auto p = std::make_shared<SpriteFadeProcess<Tinted>>(tinted, 1.5f, 1.0f, 0.25f, [&] { completed = true; });
    ProcessManager m;
    m.LaunchProcess(p);
    m.UpdateProcesses(0.25f);
    EXPECT_FLOAT_EQ(tinted->colour.a, 0.5f);  // still delaying
    m.UpdateProcesses(0.5f);
    // The start was the graphic's own alpha of 0.5 and the target is 1.5, which gives the distance
    // of 1.0. The other channels go to white, unlike in the fades above, which keep the colour.
    EXPECT_EQ(tinted->colour, Color(1, 1, 1, 1));  // 0.5 + 1.0 * 0.5, clamped
    m.UpdateProcesses(0.5f);
    EXPECT_TRUE(completed);

    auto orphan = std::make_shared<SpriteFadeProcess<Tinted>>(tinted, 0.0f, 1.0f);
    ProcessManager o;
    o.LaunchProcess(orphan);
    // Destroyed after the launch but before the first update, so the renderer was there when the
    // process began.
    Object::DestroyImmediate(tinted->gameObject());
    o.UpdateProcesses(0.1f);
    EXPECT_EQ(orphan->State(), ProcessState::CANCELLED);
}
