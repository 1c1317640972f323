/*
 * Checks the queries that work on the mesh without an agent: finding the nearest point and
 * computing a path. Each test lays out its own geometry, builds, and compares the answers with
 * positions worked out from the floor sizes. Results come back in hit and path objects, which must
 * also say so when a query fails. The last tests turn to the build's input: raw triangles, moved,
 * inactive and specially marked sources.
 */
#include <limits>

#include "engine/navigation/NavMesh.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace navtest {
namespace {

using engine::NavMeshBuildSource;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;

class NavMeshQueryTest : public NavTest {};

TEST_F(NavMeshQueryTest, SamplePositionIsASphereAroundThePoint) {
    Floor(Vector3::zero(), 10, 10);  // x and z in -5..5, eroded by the agent radius
    ASSERT_TRUE(BuildMesh());
    struct Case {
        const char* what;
        Vector3 p;
        float maxDistance;
        int mask;
        bool hit;
    };
    // The mesh ends near x = 4.5. From (6, 1.6) that is 1.5 across and 1.6 down, each under 2 but
    // together about 2.19, so it misses. From (5.5, 0.5) it is 1 and 0.5, about 1.12, a hit.
    const Case cases[] = {
        {"above the floor, within", {1, 1.5f, 1}, 2.0f, NavMesh::AllAreas, true},
        {"above the floor, too high", {1, 3.0f, 1}, 2.0f, NavMesh::AllAreas, false},
        // Inside the search box but farther than maxDistance: the box corner is not the sphere.
        {"beside the edge, box corner", {6.0f, 1.6f, 0}, 2.0f, NavMesh::AllAreas, false},
        {"beside the edge, within", {5.5f, 0.5f, 0}, 2.0f, NavMesh::AllAreas, true},
        {"walkable area masked out", {1, 0.5f, 1}, 2.0f, 1 << NavMesh::JumpArea, false},
        {"negative radius", {1, 0, 1}, -1.0f, NavMesh::AllAreas, false},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 0, 0}, 2.0f, NavMesh::AllAreas, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.p, hit, c.maxDistance, c.mask), c.hit);
        // The hit object has to agree with the return value, also after a miss.
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_LE(hit.distance, c.maxDistance);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.p, hit.position), 1e-3f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
        // The mask holds the bit of the area that was found, not the area's number.
        EXPECT_EQ(hit.mask, 1 << NavMesh::WalkableArea);
    }
    NavMeshHit above;
    ASSERT_TRUE(NavMesh::SamplePosition({1, 1.5f, 1}, above, 2.0f, NavMesh::AllAreas));
    // Straight above the floor the nearest point is the one directly below, so x and z must not
    // shift.
    EXPECT_NEAR(above.position.x, 1.0f, 0.05f);
    EXPECT_NEAR(above.position.z, 1.0f, 0.05f);
}

TEST_F(NavMeshQueryTest, QueriesWithoutAMeshFail) {
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::isBuilt());
    // The radius is huge, so the failure is due to the absence of a mesh and not to the distance.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero(), hit, 100.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3::zero(), Vector3::one(), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshQueryTest, BuildWithoutWalkableGeometryFailsAndSays) {
    // A wall counts as an obstacle and offers no walkable surface, so a scene of walls alone
    // yields no mesh.
    Wall(Vector3::zero(), Vector3(4, 2, 4));
    EXPECT_FALSE(BuildMesh());
    EXPECT_FALSE(NavMesh::isBuilt());
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "no walkable geometry"));
}

TEST_F(NavMeshQueryTest, CalculatePathCompletePartialAndInvalid) {
    Floor(Vector3(-5, 0, 0), 10, 6);  // mainland: x -10..0
    Floor(Vector3(8, 0, 0), 4, 6);    // island: x 6..10, 6 m of water between
    ASSERT_TRUE(BuildMesh());

    // The same object serves all three queries in turn, so each must replace what the one before
    // left in it.
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {-2, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners().size(), 2u);
    EXPECT_NEAR(Flat(path.corners().front(), {-8, 0, 0}), 0.0f, 0.05f);
    EXPECT_NEAR(Flat(path.corners().back(), {-2, 0, 1}), 0.0f, 0.05f);

    // To the island: a partial path ending at the mainland's edge nearest to the target.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    const Vector3 end = path.corners().back();
    EXPECT_NEAR(end.x, -0.5f, 0.25f);  // the edge, eroded by the agent radius
    EXPECT_NEAR(end.z, 0.0f, 0.25f);

    // Source far from any mesh.
    EXPECT_FALSE(NavMesh::CalculatePath({-8, 50, 0}, {-2, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    // The object still held the corners of the partial path; a failed query has to empty them.
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshQueryTest, SolidGeometryIsWalkedAround) {
    Floor(Vector3::zero(), 20, 20);
    Wall(Vector3::zero(), Vector3(2, 2, 12));  // across the straight line, z -6..6
    ASSERT_TRUE(BuildMesh());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas)) << "the wall's top is not walkable";

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // A straight path has two corners, start and end; a detour needs at least one more.
    ASSERT_GE(path.corners().size(), 3u);
    float farthest = 0;
    // Takes the absolute value because both ends of the wall are equally far and either way round
    // is right.
    for (const Vector3& c : path.corners()) farthest = std::max(farthest, std::fabs(c.z));
    EXPECT_GT(farthest, 6.0f) << "goes round the wall's end";
}

TEST_F(NavMeshQueryTest, RawSourcesBuildAndBadTrianglesAreSkipped) {
    NavMeshBuildSource ground;
    ground.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // There are four vertices, so 9 is no valid index. The first two triangles alone make up the
    // whole square.
    ground.indices = {0, 1, 2, 0, 2, 3, 0, 2, 9};  // the last triangle points past the vertices
    NavMeshBuildSource badArea = ground;
    badArea.indices = {0, 1, 2};
    // MaxAreas itself is already outside the valid areas, which end at 15.
    badArea.area = NavMesh::MaxAreas;
    const NavMeshBuildSource sources[] = {ground, badArea};
    // Bad input is dropped with a warning, and the good triangles still make a mesh.
    ASSERT_TRUE(NavMesh::Build({}, sources));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0.5f, -2}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "out of range"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "outside 0..15"));
}

TEST_F(NavMeshQueryTest, SourcesFollowTheirTransformAndArea) {
    GameObject* floor = Floor(Vector3::zero(), 4, 4);
    // The floor is created at the origin and then moved, so the build has to read the transform as
    // it is now.
    floor->transform()->SetPosition({20, -0.1f, 0});  // moved before the build
    // Lies where the first floor was created. Finding the jump area there also shows that the
    // moved floor left nothing walkable behind.
    GameObject* jumpPad = Floor(Vector3::zero(), 4, 4);
    jumpPad->GetComponent<engine::NavMeshSourceGeometry>()->SetArea(NavMesh::JumpArea);
    GameObject* hidden = Floor(Vector3(-20, 0, 0), 4, 4);
    hidden->SetActive(false);
    ASSERT_TRUE(BuildMesh());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({-20, 0, 0}, hit, 0.5f, NavMesh::AllAreas)) << "inactive sources are not built";
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::JumpArea);
    // Asks at the same spot for walkable ground alone; the mask must hide the jump area.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, 1 << NavMesh::WalkableArea));
}

}  // namespace
}  // namespace navtest
