/*
 * Drives an agent, and bare path queries, across a gap that can be crossed by a link alone. Each
 * test lays the two ledges, adds the link and then builds the mesh, so the link already exists
 * when the mesh is made. From there the tests run frames until the agent stands on the link and
 * check who moves it on: a script, the agent itself, or a reset or warp that ends the trip. The
 * one-way test needs no agent and reads path statuses directly.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace navtest {
namespace {

using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::OffMeshLink;

// Two ledges with a 3 m gap; the far one is 1 m higher. A link jumps the gap.
class OffMeshLinkTest : public NavTest {
protected:
    OffMeshLink* MakeLink(bool biDirectional) {
        GameObject* g = GameObject::Create("Jump");
        g->transform()->SetPosition({0, 0, 0});
        auto* link = g->AddComponent<OffMeshLink>();
        // The object sits at the origin, so these points read the same in local and world space.
        // Both ends lie 0.3 m inside the ledge rims at x = -1.5 and 1.5.
        link->SetStart({-1.8f, 0, 0});
        link->SetEnd({1.8f, 1, 0});
        // Gives the ends room to move onto the mesh, which may stop short of the rim.
        link->SetRadius(0.6f);
        link->SetBiDirectional(biDirectional);
        return link;
    }
    void MakeLedges() {
        Floor(Vector3(-6, 0, 0), 9, 6);     // x -10.5..-1.5
        Floor(Vector3(6, 0, 0), 9, 6, 1);   // x 1.5..10.5, top at y = 1
    }
};

TEST_F(OffMeshLinkTest, ScriptTakesTheAgentOverTheLink) {
    MakeLedges();
    OffMeshLink* link = MakeLink(true);
    ASSERT_TRUE(BuildMesh());
    NavMeshAgent* a = Agent({-8, 0, 0});
    ASSERT_TRUE(a->SetDestination({8, 1, 0}));
    const float before = a->remainingDistance();
    // The walk is 6.2 m on each ledge and the link is sqrt(3.6² + 1²), about 3.7 m, so roughly
    // 16.1 m in all. Leaving out the link would give about 12.4 and fail here.
    EXPECT_GT(before, 15.0f) << "counts the link's length";
    EXPECT_LT(before, 17.5f);

    ASSERT_TRUE(RunUntil([&] { return a->isOnOffMeshLink(); }, 5.0f));
    const auto data = a->currentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    // The ends as authored, moved onto the mesh within the link's radius.
    EXPECT_LE(Flat(data.startPos, {-1.8f, 0, 0}), link->radius());
    EXPECT_LE(Flat(data.endPos, {1.8f, 1, 0}), link->radius());
    EXPECT_NEAR(data.endPos.y, 1.0f, 0.2f);
    EXPECT_EQ(data.offMeshLink.get(), link);
    // The bound is the authored start plus the radius, -1.8 + 0.6.
    EXPECT_LT(a->transform()->position().x, -1.2f) << "waits at the link's start";
    EXPECT_TRUE(a->hasPath());

    // Without the script nothing happens.
    const Vector3 waiting = a->transform()->position();
    Step(30);
    EXPECT_TRUE(a->isOnOffMeshLink());
    EXPECT_EQ(a->transform()->position(), waiting);
    EXPECT_EQ(a->velocity(), Vector3::zero());

    // The jump: the script owns the transform, moves it, completes the link, hands it back.
    a->SetUpdatePosition(false);
    // The lerp runs from the waiting point to the far end in ten equal parts, held 0.5 m up. Being
    // moved does not end the traversal; the agent stays on the link until it is told otherwise.
    for (int i = 1; i <= 10; ++i) {
        a->transform()->SetPosition(Vector3::Lerp(waiting, data.endPos, i / 10.0f) + Vector3(0, 0.5f, 0));
        Step();
        EXPECT_TRUE(a->isOnOffMeshLink());
    }
    // The last pass left the transform 0.5 m above the end, so it is set down before the link is
    // completed.
    a->transform()->SetPosition(data.endPos);
    a->CompleteOffMeshLink();
    a->SetUpdatePosition(true);
    EXPECT_FALSE(a->isOnOffMeshLink());
    EXPECT_FALSE(a->currentOffMeshLinkData().valid);
    EXPECT_NEAR(Flat(a->nextPosition(), data.endPos), 0.0f, 0.05f);

    ASSERT_TRUE(RunUntil([&] { return a->remainingDistance() < 0.05f; }, 5.0f));
    EXPECT_NEAR(Flat(a->transform()->position(), {8, 1, 0}), 0.0f, 0.1f);
    EXPECT_NEAR(a->transform()->position().y, 1.0f, 0.2f);
}

TEST_F(OffMeshLinkTest, AutomaticTraversalCrossesAtTheAgentsSpeed) {
    MakeLedges();
    MakeLink(true);
    ASSERT_TRUE(BuildMesh());
    NavMeshAgent* a = Agent({-8, 0, 0});
    a->SetAutoTraverseOffMeshLink(true);
    ASSERT_TRUE(a->SetDestination({8, 1, 0}));
    ASSERT_TRUE(RunUntil([&] { return a->isOnOffMeshLink(); }, 5.0f));
    const Vector3 from = a->transform()->position();
    Step(15);  // a quarter second
    ASSERT_TRUE(a->isOnOffMeshLink());
    // The distance is taken in 3D, so the climb to the higher ledge counts towards the speed.
    EXPECT_NEAR(Vector3::Distance(a->transform()->position(), from), a->speed() * 0.25f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return a->remainingDistance() < 0.05f; }, 8.0f));
    EXPECT_NEAR(Flat(a->transform()->position(), {8, 1, 0}), 0.0f, 0.1f);
}

TEST_F(OffMeshLinkTest, OneWayLinkIsNotTakenBackwards) {
    MakeLedges();
    MakeLink(false);
    ASSERT_TRUE(BuildMesh());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 1, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The call still returns true when the goal is out of reach. Only the status tells a partial
    // path from a complete one.
    ASSERT_TRUE(NavMesh::CalculatePath({8, 1, 0}, {-8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // A mask without the link's area cannot jump either.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 1, 0}, 1 << NavMesh::WalkableArea, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

TEST_F(OffMeshLinkTest, ResetAndWarpOnALink) {
    MakeLedges();
    MakeLink(true);
    ASSERT_TRUE(BuildMesh());
    NavMeshAgent* a = Agent({-8, 0, 0});
    ASSERT_TRUE(a->SetDestination({8, 1, 0}));
    ASSERT_TRUE(RunUntil([&] { return a->isOnOffMeshLink(); }, 5.0f));
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
    EXPECT_TRUE(a->isOnOffMeshLink()) << "a script mid-jump can still complete the link";
    a->CompleteOffMeshLink();
    // Completing puts the agent at the far end even without a path: 1.8 less the 0.6 radius is
    // still beyond 1.0.
    EXPECT_GT(a->transform()->position().x, 1.0f);

    ASSERT_TRUE(a->SetDestination({-8, 0, 0}));
    ASSERT_TRUE(RunUntil([&] { return a->isOnOffMeshLink(); }, 5.0f));
    // Going back, the authored start becomes the end of the traversal; 0.6 is the link's radius.
    EXPECT_LE(Flat(a->currentOffMeshLinkData().endPos, {-1.8f, 0, 0}), 0.6f) << "oriented along the travel";
    ASSERT_TRUE(a->Warp({-6, 0, 2}));
    EXPECT_FALSE(a->isOnOffMeshLink());
    EXPECT_FALSE(a->hasPath());
}

}  // namespace
}  // namespace navtest
