/*
 * Closes and opens the single gate of a walled yard with obstacles and watches paths, point
 * queries and agents react. A change to an obstacle reaches the mesh when a frame is stepped, so
 * each test changes something, calls Step, and then asks again. A complete path across means the
 * gate is open, a partial one that it is shut.
 */
#include <cmath>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace navtest {
namespace {

using engine::NavMeshHit;
using engine::NavMeshObstacle;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;

// Two halves of a yard joined by one 3 m gate (z 2..5) in a wall along x = 0.
class NavMeshObstacleTest : public NavTest {
protected:
    void SetUp() override {
        Floor(Vector3::zero(), 20, 10);
        Wall(Vector3(0, 0, -1.5f), Vector3(1, 2, 7));  // z -5..2
        ASSERT_TRUE(BuildMesh());
    }
    NavMeshObstacle* Gate(NavMeshObstacle::Shape shape, bool carving) {
        GameObject* g = GameObject::Create("Gate");
        // Centred in the gate and resting on the floor. With a depth of 4 it spans z 1.5..5.5,
        // past both ends of the opening at 2 and 5, so no gap is left beside it.
        g->transform()->SetPosition({0, 1, 3.5f});
        auto* o = g->AddComponent<NavMeshObstacle>();
        o->SetShape(shape);
        o->SetSize(shape == NavMeshObstacle::Shape::Box ? Vector3(1.5f, 2, 4) : Vector3(4, 2, 4));
        o->SetCarving(carving);
        return o;
    }
    static NavMeshPathStatus Across() {
        NavMeshPath path;
        // A closed gate does not end up here: a partial path is still a successful call and
        // returns its own status.
        if (!NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path)) return NavMeshPathStatus::PathInvalid;
        return path.status();
    }
};

TEST_F(NavMeshObstacleTest, CarvesWhileEnabledAndCarving) {
    ASSERT_EQ(Across(), NavMeshPathStatus::PathComplete);
    for (auto shape : {NavMeshObstacle::Shape::Box, NavMeshObstacle::Shape::Capsule}) {
        SCOPED_TRACE(shape == NavMeshObstacle::Shape::Box ? "box" : "capsule");
        NavMeshObstacle* o = Gate(shape, true);
        EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete) << "takes effect in the Navigation phase";
        Step();
        EXPECT_EQ(Across(), NavMeshPathStatus::PathPartial);
        NavMeshHit hit;
        // The box reaches 0.75 m to either side of this point, so no mesh is left within the
        // search radius of 0.5.
        EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 3.5f}, hit, 0.5f, NavMesh::AllAreas));

        o->SetEnabled(false);
        Step();
        EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete);
        o->SetEnabled(true);
        Step();
        EXPECT_EQ(Across(), NavMeshPathStatus::PathPartial);
        o->SetCarving(false);
        Step();
        EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete);
        o->SetCarving(true);
        Step();
        EXPECT_EQ(Across(), NavMeshPathStatus::PathPartial);
        engine::Object::Destroy(o->gameObject());
        // With two frames the check holds whether the object goes before or after the first
        // frame's navigation work.
        Step(2);
        EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete) << "a destroyed obstacle leaves no hole";
    }
}

TEST_F(NavMeshObstacleTest, APointAskedAgainSeesTheMeshAsItIsNow) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 3.5f}, hit, 0.5f, NavMesh::AllAreas));
    // Asks the identical question twice on purpose: an answer remembered from here would be wrong
    // after the carving below.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 3.5f}, hit, 0.5f, NavMesh::AllAreas));
    NavMeshObstacle* o = Gate(NavMeshObstacle::Shape::Box, true);
    Step();
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 3.5f}, hit, 0.5f, NavMesh::AllAreas)) << "carved since";
    o->SetEnabled(false);
    Step();
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 3.5f}, hit, 0.5f, NavMesh::AllAreas)) << "open again";
    NavMeshAgent* a = Agent({-6, 0, 3.5f});
    // The same check for agents: the first request resolves to the gate's centre, and repeating it
    // after the carving must give another point.
    ASSERT_TRUE(a->SetDestination({0, 0, 3.5f}));
    EXPECT_NEAR(a->destination().x, 0.0f, 0.01f);
    o->SetEnabled(true);
    Step();
    ASSERT_TRUE(a->SetDestination({0, 0, 3.5f}));
    // The box ends at x = -0.75 and 0.75, so the nearest remaining mesh is at least about that far
    // from the centre.
    EXPECT_GT(std::fabs(a->destination().x), 0.7f) << "the target's point is carved away: the nearest one is beside the gate";
}

TEST_F(NavMeshObstacleTest, MovedObstacleCarvesWhereItIsNow) {
    NavMeshObstacle* o = Gate(NavMeshObstacle::Shape::Box, true);
    Step();
    ASSERT_EQ(Across(), NavMeshPathStatus::PathPartial);
    // Standing still, it still hears of a new size.
    o->SetSize({1.5f, 2, 1});
    // Now 1 m deep, the box covers z 3..4 of an opening from 2 to 5, which leaves a strip on
    // either side.
    Step();
    EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete) << "shrunk, it leaves most of the gate open";
    o->SetSize({1.5f, 2, 4});
    Step();
    EXPECT_EQ(Across(), NavMeshPathStatus::PathPartial);
    // In the right half, covering z -5..-1: off the route to (6, 0, 0), but still cutting a hole
    // where it stands.
    o->transform()->SetPosition({6, 1, -3});
    Step();
    EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({6, 0, -3}, hit, 0.3f, NavMesh::AllAreas));

    // Carried by a parent, it follows it back into the gate.
    GameObject* cart = GameObject::Create("Cart");
    o->transform()->SetParent(cart->transform());
    Step();
    EXPECT_EQ(Across(), NavMeshPathStatus::PathComplete);
    // Only the parent moves. Its (-6, 0, 6.5) added to the obstacle's (6, 1, -3) gives (0, 1,
    // 3.5), the gate's centre.
    cart->transform()->SetPosition({-6, 0, 6.5f});
    Step();
    EXPECT_EQ(Across(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshObstacleTest, AgentsReplanWhenTheGateClosesAndOpens) {
    NavMeshAgent* a = Agent({-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    // Half a second of walking, so the gate shuts while the agent is under way on a complete path.
    Step(30);
    NavMeshObstacle* o = Gate(NavMeshObstacle::Shape::Box, true);
    // Shut out, it goes as near as it can on its own side and waits there.
    ASSERT_TRUE(RunUntil([&] { return a->velocity().sqrMagnitude() < 1e-6f; }, 8.0f));
    EXPECT_LT(a->transform()->position().x, 0.0f);
    EXPECT_TRUE(a->hasPath());
    // It started 12 m from the target, so it has to have come closer rather than halted where the
    // gate shut.
    EXPECT_LT(Flat(a->transform()->position(), {6, 0, 0}), 8.0f) << "heads for the gate, the nearest point";

    // No new request is made: the agent still knows the destination it was given and must replan
    // by itself once the mesh changes.
    o->SetEnabled(false);
    Step();
    EXPECT_GT(a->remainingDistance(), 5.0f) << "the partial path was replanned through the gate";
    ASSERT_TRUE(RunUntil([&] { return a->remainingDistance() < 0.05f && a->velocity().sqrMagnitude() < 1e-6f; }, 8.0f));
    EXPECT_NEAR(Flat(a->transform()->position(), {6, 0, 0}), 0.0f, 0.1f);
}

}  // namespace
}  // namespace navtest
