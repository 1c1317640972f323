/*
 * Walks an agent over freshly built meshes and compares what it reports (path, remaining distance,
 * velocity, transform) with hand-computed distances. The tests share one pattern: spawn an agent,
 * give it a destination, let frames pass with Step or RunUntil, then read its state. Nothing moves
 * between those calls, so checks placed right after a request see its result before any walking.
 * One frame lasts 1/60 s, which turns frame counts into seconds. Tests that need a different mesh
 * clear the shared one or use the second fixture.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace navtest {
namespace {

using engine::NavMeshHit;
using engine::Object;
using engine::Quaternion;

// The gap between floor and island runs from x 12 to 17 and no link spans it, so the island has
// mesh but no path leads there. The mesh ends about 0.5 m inside each floor edge, which is where
// the 11.5 in the tests below comes from.
class NavMeshAgentTest : public NavTest {
protected:
    void SetUp() override {
        Floor(Vector3::zero(), 24, 10);  // x -12..12, z -5..5
        Floor(Vector3(20, 0, 0), 6, 6);  // an island: x 17..23
        ASSERT_TRUE(BuildMesh());
    }
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAndStopsWithinStoppingDistance) {
    // With a stopping distance of 0 the agent must end within 0.1 m of the target; with 2 it must
    // end between 1.7 and 2.1 m away.
    for (float stopping : {0.0f, 2.0f}) {
        SCOPED_TRACE(stopping);
        NavMeshAgent* a = Agent({-8, 0, 0});
        a->SetStoppingDistance(stopping);
        ASSERT_TRUE(a->isOnNavMesh());
        EXPECT_FALSE(a->hasPath());
        EXPECT_EQ(a->remainingDistance(), 0.0f);

        const Vector3 target(8, 0, 1);
        ASSERT_TRUE(a->SetDestination(target));
        EXPECT_FALSE(a->pathPending());
        EXPECT_TRUE(a->hasPath());
        // The floor is open, so the path is one straight segment: sqrt(16² + 1²), about 16.03 m.
        EXPECT_NEAR(a->remainingDistance(), Flat({-8, 0, 0}, target), 0.1f);
        EXPECT_NEAR(Flat(a->destination(), target), 0.0f, 0.05f);

        Step(30);
        EXPECT_GT(a->velocity().magnitude(), 1.0f);
        EXPECT_LE(a->velocity().magnitude(), a->speed() + 1e-3f);
        EXPECT_GT(a->transform()->position().x, -8.0f);

        // Waits for rest rather than for a small remaining distance, which would not come with a
        // stopping distance of 2. The steps above have already set the agent moving; otherwise its
        // initial zero velocity would end the wait at once.
        ASSERT_TRUE(RunUntil([&] { return a->velocity().sqrMagnitude() < 1e-6f; }, 10.0f));
        const float left = Flat(a->transform()->position(), target);
        EXPECT_LE(left, stopping + 0.1f);
        EXPECT_GE(left, stopping - 0.3f) << "brakes at the stopping distance rather than at the target";
        EXPECT_TRUE(a->hasPath()) << "arrival keeps the path";
        EXPECT_NEAR(a->remainingDistance(), left, 0.1f);

        a->ResetPath();
        EXPECT_FALSE(a->hasPath());
        EXPECT_EQ(a->remainingDistance(), 0.0f);
        // Removes this agent before the next pass spawns another at the same spot, so each pass
        // has the mesh to itself.
        Object::Destroy(a->gameObject());
        Step();
    }
}

TEST_F(NavMeshAgentTest, PartialPathEndsAtTheNearestReachablePoint) {
    NavMeshAgent* a = Agent({-8, 0, 0});
    // A target on a mesh that cannot be reached still counts as a successful request; the path
    // just ends early.
    ASSERT_TRUE(a->SetDestination({20, 0, 0}));  // on the island
    EXPECT_TRUE(a->hasPath());
    EXPECT_NEAR(a->remainingDistance(), 19.5f, 0.3f);  // to x = 11.5, the eroded edge
    // The remaining distance is measured to the end of the partial path, so it drops to zero
    // although the target itself is still 8.5 m away.
    ASSERT_TRUE(RunUntil([&] { return a->remainingDistance() < 0.05f; }, 10.0f));
    EXPECT_NEAR(a->transform()->position().x, 11.5f, 0.3f);
    EXPECT_TRUE(a->hasPath());
}

// A chase asks for its moving target every frame: the path follows it, to the target itself on
// the floor and to the nearest reachable point while it stands on the island.
TEST_F(NavMeshAgentTest, RequestsEveryFrameFollowAMovingTarget) {
    NavMeshAgent* a = Agent({-10, 0, -3});
    Vector3 target(6, 0, -3);
    for (int i = 0; i < 180; ++i) {
        // Slides the target from z = -3 to just under 2 in three seconds, staying on the open
        // floor, where the straight distance is the path length.
        target.z = -3.0f + 5.0f * static_cast<float>(i) / 180.0f;
        ASSERT_TRUE(a->SetDestination(target));
        ASSERT_NEAR(Flat(a->destination(), target), 0.0f, 0.05f) << "frame " << i;
        // Checked before Step, while the new path and nextPosition still describe the same moment.
        ASSERT_NEAR(a->remainingDistance(), Flat(a->nextPosition(), target), 0.1f) << "frame " << i;
        Step();
    }
    for (int i = 0; i < 300; ++i) {
        // The target crosses the island from z = -2 to 2 in the first 120 frames (frame 60 gives
        // 0), then stands still for 180 more so that the agent can catch up along the edge.
        target = Vector3(20, 0, -2.0f + 4.0f * static_cast<float>(std::min(i, 120)) / 120.0f);
        ASSERT_TRUE(a->SetDestination(target));
        Step();
    }
    EXPECT_NEAR(a->transform()->position().x, 11.5f, 0.3f);
    EXPECT_NEAR(a->transform()->position().z, 2.0f, 0.3f) << "waits at the point nearest to where the target is now";
    EXPECT_LT(a->remainingDistance(), 0.05f);
}

TEST_F(NavMeshAgentTest, SetDestinationWithoutAMeshPointNearTheTargetFails) {
    NavMeshAgent* a = Agent({-8, 0, 0});
    ASSERT_TRUE(a->SetDestination({0, 0, 0}));
    // The floor ends at z = 5, 75 m short of this point. The earlier successful request gives the
    // agent a path to lose.
    EXPECT_FALSE(a->SetDestination({0, 0, 80}));
    EXPECT_FALSE(a->hasPath()) << "a failed request drops the old path";
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndBrakesByItsAcceleration) {
    NavMeshAgent* a = Agent({-10, 0, 0});
    // A low value makes braking visible: one frame takes off 4 / 60, about 0.07 m/s, which cannot
    // be mistaken for an instant halt.
    a->SetAcceleration(4.0f);
    ASSERT_TRUE(a->SetDestination({10, 0, 0}));
    // Two seconds at 4 m/s² allow up to 8 m/s; the assertion below confirms that cruising speed
    // was reached before the brakes are tested.
    Step(120);
    const float cruising = a->velocity().magnitude();
    ASSERT_NEAR(cruising, a->speed(), 0.05f);

    a->SetIsStopped(true);
    Step();
    EXPECT_TRUE(a->hasPath());
    EXPECT_NEAR(a->velocity().magnitude(), cruising - 4.0f / 60.0f, 0.01f) << "brakes, does not halt";
    ASSERT_TRUE(RunUntil([&] { return a->velocity().sqrMagnitude() < 1e-6f; }, 2.0f));
    const Vector3 stoppedAt = a->transform()->position();
    Step(60);
    EXPECT_NEAR(Flat(a->transform()->position(), stoppedAt), 0.0f, 1e-3f);
    EXPECT_TRUE(a->hasPath());
    EXPECT_GT(a->remainingDistance(), 5.0f);

    // No new destination is given: the agent has to finish on the path it kept while stopped.
    a->SetIsStopped(false);
    ASSERT_TRUE(RunUntil([&] { return a->remainingDistance() < 0.05f; }, 10.0f));
    EXPECT_NEAR(a->transform()->position().x, 10.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, WarpPlacesOnTheMeshAndClearsThePath) {
    NavMeshAgent* a = Agent({-8, 0, 0});
    ASSERT_TRUE(a->SetDestination({8, 0, 0}));
    // Warping crosses the gap that no path crosses. The point lies 0.3 m above the floor, more
    // than the 0.2 m tolerance below, so an agent left at the given height would fail.
    ASSERT_TRUE(a->Warp({20, 0.3f, 1}));
    EXPECT_FALSE(a->hasPath());
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_NEAR(Flat(a->transform()->position(), {20, 0, 1}), 0.0f, 0.05f);
    EXPECT_NEAR(a->transform()->position().y, 0.0f, 0.2f) << "snapped to the surface";

    const Vector3 before = a->transform()->position();
    // No mesh lies near this point. The position is then compared exactly, so a failed warp may
    // not even nudge the agent.
    EXPECT_FALSE(a->Warp({60, 0, 60}));
    EXPECT_TRUE(a->isOnNavMesh()) << "a failed warp leaves the agent where it was";
    EXPECT_EQ(a->transform()->position(), before);
}

TEST_F(NavMeshAgentTest, BaseOffsetRaisesTheTransformAboveTheMesh) {
    NavMeshAgent* a = Agent({-8, 0, 0});
    // Measured before the offset is set, because the mesh surface need not lie at exactly 0.
    const float meshY = a->transform()->position().y;
    a->SetBaseOffset(1.0f);
    ASSERT_TRUE(a->Warp({-8, 1, 0}));
    EXPECT_NEAR(a->transform()->position().y, meshY + 1.0f, 1e-3f);
    EXPECT_NEAR(a->nextPosition().y, meshY + 1.0f, 1e-3f);
    ASSERT_TRUE(a->SetDestination({0, 0, 0}));
    Step(30);
    EXPECT_NEAR(a->transform()->position().y, meshY + 1.0f, 1e-3f);
    // The offset must not be added a second time when the agent takes over a position that already
    // includes it; that would end near meshY + 2.
    a->transform()->SetPosition({-8, meshY + 1.0f, 2});  // moved by code at the raised height
    Step();
    EXPECT_NEAR(a->transform()->position().y, meshY + 1.0f, 1e-3f);
    EXPECT_LT(Flat(a->transform()->position(), {-8, 0, 2}), 0.2f);
}

TEST_F(NavMeshAgentTest, AdoptsATransformMovedByCode) {
    NavMeshAgent* a = Agent({-10, 0, 0});
    ASSERT_TRUE(a->SetDestination({10, 0, 0}));
    Step(10);
    a->transform()->SetPosition({0, 0, 3});  // a knockback, a pool placement
    Step();
    // The tolerance leaves room for the one frame of walking that follows the adoption.
    EXPECT_LT(Flat(a->transform()->position(), {0, 0, 3}), 0.2f);
    EXPECT_TRUE(a->hasPath());
    // The kept path has to lead on from the new place: about 10.4 m from (0, 0, 3) to the old
    // destination.
    ASSERT_TRUE(RunUntil([&] { return a->remainingDistance() < 0.05f; }, 6.0f));
    EXPECT_NEAR(Flat(a->transform()->position(), {10, 0, 0}), 0.0f, 0.1f);

    a->transform()->SetPosition({0, 0, 40});  // nowhere near the mesh
    Step();
    EXPECT_FALSE(a->isOnNavMesh());
    // Coming back needs no Warp; a transform set near the mesh is picked up in the next frame.
    a->transform()->SetPosition({1, 0, 1});
    Step();
    EXPECT_TRUE(a->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, UpdatePositionOffLeavesTheTransformToTheScript) {
    NavMeshAgent* a = Agent({-10, 0, 0});
    a->SetUpdatePosition(false);
    const Vector3 start = a->transform()->position();
    ASSERT_TRUE(a->SetDestination({10, 0, 0}));
    Step(60);
    EXPECT_EQ(a->transform()->position(), start);
    EXPECT_GT(a->nextPosition().x, -9.0f) << "the simulation goes on";

    // Once updating is on again, the simulated position wins. Had the transform been adopted
    // instead, x would be back at -10 and the last check would fail.
    a->transform()->SetPosition({-10, 0, 2});  // the script's own move is not adopted
    a->SetUpdatePosition(true);
    Step();
    EXPECT_NEAR(a->transform()->position().x, a->nextPosition().x, 1e-4f);
    EXPECT_GT(a->transform()->position().x, -9.0f);
}

TEST_F(NavMeshAgentTest, TurnsTowardItsVelocityOnlyWhileMoving) {
    NavMeshAgent* a = Agent({-10, 0, 0});
    // At 90 degrees per second, 30 frames allow a turn of 45 degrees, hence the bound of 46. The
    // next 60 frames would allow 90 more, but the turn must end at 90, the walking direction.
    a->SetAngularSpeed(90.0f);
    ASSERT_TRUE(a->SetDestination({10, 0, 0}));  // facing +z, walking +x
    Step(30);
    const float yaw = a->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 30.0f);
    EXPECT_LE(yaw, 46.0f) << "limited by the angular speed";
    Step(60);
    EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 1.0f);

    a->SetIsStopped(true);
    ASSERT_TRUE(RunUntil([&] { return a->velocity().sqrMagnitude() < 1e-6f; }, 3.0f));
    // A standing agent must leave this yaw alone. If it still turned toward its old heading, half
    // a second would shift it by up to 45 degrees.
    a->transform()->SetRotation(Quaternion::Euler(0, 200, 0));  // a script turning a standing creature
    Step(30);
    EXPECT_NEAR(a->transform()->eulerAngles().y, 200.0f, 0.5f);

    a->SetIsStopped(false);
    // Now the agent walks again, so it is this switch, not standing still, that keeps the yaw at
    // 200.
    a->SetUpdateRotation(false);
    Step(30);
    EXPECT_NEAR(a->transform()->eulerAngles().y, 200.0f, 0.5f);
}

TEST_F(NavMeshAgentTest, PausedGameMovesNobody) {
    NavMeshAgent* a = Agent({-10, 0, 0});
    ASSERT_TRUE(a->SetDestination({10, 0, 0}));
    Step(30);
    const Vector3 at = a->transform()->position();
    engine::Time::SetTimeScale(0.0f);
    Step(60);
    EXPECT_EQ(a->transform()->position(), at);
    // The scale is global state: it is set back here so that the agent can resume and later tests
    // do not run frozen.
    engine::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_GT(a->transform()->position().x, at.x);
}

TEST_F(NavMeshAgentTest, CallsOnAnUnusableAgentAreHarmless) {
    NavMeshAgent* disabled = Agent({-8, 0, 0}, "Disabled");
    // Gets a path first, so that the check after re-enabling can tell that disabling dropped it.
    ASSERT_TRUE(disabled->SetDestination({8, 0, 0}));
    disabled->SetEnabled(false);
    NavMeshAgent* inactive = Agent({-8, 0, 2}, "Inactive");
    inactive->gameObject()->SetActive(false);
    NavMeshAgent* offMesh = Agent({0, 30, 0}, "OffMesh");
    for (NavMeshAgent* a : {disabled, inactive, offMesh}) {
        SCOPED_TRACE(a->gameObject()->name());
        // Cleared for each agent, so the count below covers just its own two failed requests.
        logs.Clear();
        const Vector3 at = a->transform()->position();
        EXPECT_FALSE(a->isOnNavMesh());
        EXPECT_FALSE(a->SetDestination({8, 0, 0}));
        EXPECT_FALSE(a->SetDestination({8, 0, 0}));
        EXPECT_EQ(logs.Count(engine::LogType::Warning), 1) << "logged once";
        EXPECT_TRUE(logs.Contains("placed on a NavMesh"));
        a->ResetPath();
        a->CompleteOffMeshLink();
        a->SetIsStopped(true);
        a->SetIsStopped(false);
        EXPECT_FALSE(a->hasPath());
        EXPECT_EQ(a->remainingDistance(), 0.0f);
        EXPECT_FALSE(a->isOnOffMeshLink());
        EXPECT_FALSE(a->currentOffMeshLinkData().valid);
        EXPECT_EQ(a->velocity(), Vector3::zero());
        Step(10);
        // The agent 30 m up is included: it is neither pulled down to the mesh nor moved in any
        // other way.
        EXPECT_EQ(a->transform()->position(), at);
    }
    // Warp needs an enabled agent on an active object, but not one that is already on the mesh.
    EXPECT_FALSE(disabled->Warp({0, 0, 0}));
    EXPECT_FALSE(inactive->Warp({0, 0, 0}));
    EXPECT_TRUE(offMesh->Warp({0, 0, 0})) << "warp is how an agent gets back onto the mesh";

    disabled->SetEnabled(true);
    EXPECT_TRUE(disabled->isOnNavMesh());
    EXPECT_FALSE(disabled->hasPath()) << "disabling dropped the path";
    Object::DestroyImmediate(disabled->gameObject());
    // Runs a frame after the immediate destruction, in which the simulation must cope with the
    // agent being gone.
    Step();
}

TEST_F(NavMeshAgentTest, BuildInsideASceneBuildSeesObjectsNotYetEnabled) {
    // Drops the fixture's mesh, so the checks below can only be met by the build inside the batch.
    NavMesh::Clear();
    NavMeshAgent* a = nullptr;
    {
        // Objects created in this scope are not enabled until it closes. The build has to find the
        // floor before that, and the agent is placed by the time the scope has ended.
        engine::Lifecycle::Batch building;  // as a scene builder runs
        Floor(Vector3(40, 0, 0), 10, 10);
        ASSERT_TRUE(BuildMesh());
        a = Agent({40, 0, 0});
    }
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({40, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(a->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, AgentsEnabledBeforeTheBuildArePlacedByIt) {
    NavMesh::Clear();
    NavMeshAgent* a = Agent({-8, 0, 0});
    EXPECT_FALSE(a->isOnNavMesh());
    // The agent was created with no mesh to stand on; the build itself must place it, without a
    // warp or re-enabling.
    ASSERT_TRUE(BuildMesh());
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(a->SetDestination({0, 0, 0}));
}

// A strip of small tiles with more polygons than one path holds: the first part fills the
// corridor to its last place without overrunning it, and the agent walks it.
class LongWayTest : public NavTest {};

TEST_F(LongWayTest, AWayLongerThanOnePathFillsTheCorridorAndIsWalked) {
    Floor(Vector3(500, 0, 0), 1000, 2);
    engine::NavMeshBuildSettings s;
    // 1000 m in 1.6 m tiles gives 625 tiles along the strip, and a path crosses polygons in each
    // tile it passes.
    s.tileSize = 8;  // 1.6 m tiles
    ASSERT_TRUE(BuildMesh(s));
    NavMeshAgent* a = Agent({2, 0, 0});
    // At 200 m/s the 498 m to x = 500 take about 2.5 s, well inside the limit below.
    a->SetSpeed(200);
    a->SetAcceleration(2000);
    ASSERT_TRUE(a->SetDestination({995, 0, 0}));
    // The full way is 993 m, so a value under 950 shows that the path was cut short.
    EXPECT_LT(a->remainingDistance(), 950.0f) << "the first part ends short of the destination";
    EXPECT_TRUE(RunUntil([&] { return a->transform()->position().x > 500; }, 10.0f));
}

}  // namespace
}  // namespace navtest
