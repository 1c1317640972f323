/*
 * Asks the physics world questions with rays, spheres, overlaps and closest points, and compares
 * the answers with distances worked out by hand. Most ray tests share a row of three boxes along
 * +Z, each on its own layer and the middle one a trigger, so the name of the hit shows which
 * filter applied. The scene is built first and a fixed step is usually run before the queries. One
 * test deliberately leaves out the step, to show that collider changes reach queries straight
 * away.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {

namespace {
class QueryTest : public PhysicsTest {
protected:
    // Along +Z: a solid box on layer 8 at z = 5, a trigger on layer 9 at z = 10, a solid box on layer 10 at z = 15.
    void Row() {
        // The boxes are 1 m deep, so their near faces lie at z = 4.5, 9.5 and 14.5. The expected
        // distances below come from these.
        Box("Near", {0, 0, 5}, {1, 1, 1})->SetLayer(8);
        Box("Middle", {0, 0, 10}, {1, 1, 1}, true)->SetLayer(9);
        Box("Far", {0, 0, 15}, {1, 1, 1})->SetLayer(10);
        Fixed();
    }
    static std::string NameOf(const RaycastHit& h) { return h.collider() ? h.collider()->gameObject()->name() : "none"; }
};
}  // namespace

TEST_F(QueryTest, RaycastHonoursMaskDistanceAndTriggerInteraction) {
    Row();
    struct Case {
        int mask;
        float maxDistance;
        QueryTriggerInteraction qti;
        bool globalTriggers;
        const char* expected;
    };
    using Q = QueryTriggerInteraction;
    // A mask without layer 8 removes the nearest box, so the trigger setting decides between
    // Middle and Far. An explicit Ignore or Collide overrides the global switch. Far's face at
    // 14.5 separates the limits 14.0 and 14.6.
    const Case cases[] = {
        {Physics::kAllLayers, Physics::kInfinity, Q::UseGlobal, true, "Near"},
        {1 << 9 | 1 << 10, Physics::kInfinity, Q::UseGlobal, true, "Middle"},
        {1 << 9 | 1 << 10, Physics::kInfinity, Q::UseGlobal, false, "Far"},
        {1 << 9 | 1 << 10, Physics::kInfinity, Q::Ignore, true, "Far"},
        {1 << 9 | 1 << 10, Physics::kInfinity, Q::Collide, false, "Middle"},
        {1 << 10, 14.0f, Q::UseGlobal, true, "none"},
        {1 << 10, 14.6f, Q::UseGlobal, true, "Far"},
        {0, Physics::kInfinity, Q::Collide, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " max " << c.maxDistance << " qti "
                                        << static_cast<int>(c.qti) << " global " << c.globalTriggers);
        // Set again for each case, so no case depends on the one before it.
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask, c.qti);
        EXPECT_EQ(any ? NameOf(hit) : "none", c.expected);
    }
}

TEST_F(QueryTest, RaycastReportsPointNormalAndDistanceAndRejectsBadRays) {
    Row();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.1f, 0}, {0, 0, 2}), hit));
    // The direction has length 2, yet the distance is in metres: the ray is normalized first.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 0.2f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(hit.transform(), GameObject::Find("Near")->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero()));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 0.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -5.0f));
    // Starting inside a collider does not report it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit));
    // The ray starts at the centre of Near, so the next thing ahead is reported. That is a
    // trigger, which the default settings include.
    EXPECT_EQ(NameOf(hit), "Middle");
}

TEST_F(QueryTest, IgnoreRaycastLayerIsSkippedByDefault) {
    Box("Hidden", {0, 0, 3}, {1, 1, 1})->SetLayer(2);
    Row();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "Near");
    // The default mask leaves out layer 2, while kAllLayers includes it, so the nearer box now
    // appears.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, Physics::kAllLayers));
    EXPECT_EQ(NameOf(hit), "Hidden");
}

TEST_F(QueryTest, RaycastAllFillsNearestFirstUpToTheBuffer) {
    Row();
    RaycastHit all[8];
    ASSERT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, all), 3);
    EXPECT_EQ(NameOf(all[0]), "Near");
    EXPECT_EQ(NameOf(all[1]), "Middle");
    EXPECT_EQ(NameOf(all[2]), "Far");
    EXPECT_NEAR(all[2].distance, 14.5f, 1e-3f);
    RaycastHit two[2];
    // A buffer that is too small keeps the nearest hits, and the count is what was written, not
    // what the ray crossed.
    ASSERT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, two), 2);
    EXPECT_EQ(NameOf(two[1]), "Middle");
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>()), 0);
    // The 12 m limit drops Far and Ignore drops the trigger, leaving Near.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), all, 12.0f, Physics::kAllLayers,
                                       QueryTriggerInteraction::Ignore),
              1);
}

TEST_F(QueryTest, OverlapSphereFillsNearestFirstWithMaskAndTriggers) {
    // Created out of order on purpose: from the origin the spheres' surfaces start at 2.5 for A,
    // 1.0 for B and 1.5 for Other, while T surrounds the origin. Sorted results cannot come from
    // creation order.
    Sphere("A", {0, 0, 3}, 0.5f)->SetLayer(8);
    Sphere("B", {0, 0, 1.5f}, 0.5f)->SetLayer(8);
    Sphere("T", {0, 0, 0}, 0.5f, true)->SetLayer(8);
    Sphere("Other", {0, 0, 2}, 0.5f)->SetLayer(9);
    Fixed();
    Collider* buf[8];
    // Reads the shared buffer, so it has to be called before the next query overwrites it.
    auto names = [&](int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(buf[i]->gameObject()->name());
        return out;
    };
    int n = Physics::OverlapSphere({0, 0, 0}, 3, buf, 1 << 8);
    EXPECT_EQ(names(n), (std::vector<std::string>{"T", "B", "A"}));
    n = Physics::OverlapSphere({0, 0, 0}, 3, buf, 1 << 8, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(names(n), (std::vector<std::string>{"B", "A"}));
    n = Physics::OverlapSphere({0, 0, 0}, 3, std::span<Collider*>(buf, 2), Physics::kAllLayers);
    EXPECT_EQ(names(n), (std::vector<std::string>{"T", "B"}));
    n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.4f, buf, Physics::kAllLayers);  // A starts at 2.5
    EXPECT_EQ(names(n), (std::vector<std::string>{"T", "B", "Other"}));
    // A ends at z = 3.5. A sphere of radius 0.2 at 3.6 reaches back to 3.4 and touches it; at 3.8
    // it reaches only 3.6.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 3.6f}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 3.8f}, 0.2f));
    // Other is alone on layer 9 and starts at 1.5, beyond the radius of 1.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1, 1 << 9));
}

TEST_F(QueryTest, SphereCastSkipsWhatItStartsInAndFindsTheRest) {
    Row();
    Sphere("Start", {0, 0, 0}, 1);
    Fixed();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "Near");
    // The distance is how far the sphere's centre travels: the face at 4.5 less the radius of
    // 0.25. A limit of 4.0 therefore ends the cast too early.
    EXPECT_NEAR(hit.distance, 4.25f, 1e-2f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit, 4.0f));
}

TEST_F(QueryTest, MeshAndTerrainAnswerRaysAndOverlaps) {
    GameObject* mesh = GameObject::Create("Mesh");
    mesh->transform()->SetPosition({0, 1, 0});
    // The index order makes both triangles face up, towards the ray cast from above.
    mesh->AddComponent<MeshCollider>()->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
    GameObject* land = GameObject::Create("Land");
    land->transform()->SetPosition({10, 0, 0});
    // 3 x 3 samples over 10 x 10 m, 4 m high in the middle.
    land->AddComponent<TerrainCollider>()->SetHeights(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {10, 4, 10});
    Fixed();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "Mesh");
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // The terrain starts at its object's position, so its middle sample lies at (15, 5). Its
    // height of 1 is scaled by 4.
    ASSERT_TRUE(Physics::Raycast({15, 10, 5}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "Land");
    EXPECT_NEAR(hit.point.y, 4, 1e-2f);
    ASSERT_TRUE(Physics::Raycast({10.5f, 10, 0.5f}, {0, -1, 0}, hit));
    // The wide tolerance allows for either diagonal of the 5 m cell: a tenth of the way in, one
    // split gives 0.4 and the other 0.
    EXPECT_NEAR(hit.point.y, 0, 0.5f);
    Collider* buf[2];
    // The sphere reaches down to 3.9, just under the peak at 4. At y = 5 it would stop at 4.7 and
    // miss.
    EXPECT_EQ(Physics::OverlapSphere({15, 4.2f, 5}, 0.3f, buf), 1);
    EXPECT_EQ(Physics::OverlapSphere({15, 5, 5}, 0.3f, buf), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 1.1f, 0}, 0.2f, buf), 1);
}

TEST_F(QueryTest, BadMeshOrHeightsAreRefusedAndLeaveNoShape) {
    GameObject* g = GameObject::Create("Bad");
    auto* mesh = g->AddComponent<MeshCollider>();
    // Index 2 has no vertex, as only 0 and 1 exist.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    auto* land = g->AddComponent<TerrainCollider>();
    // A 3 x 3 grid needs nine heights and gets three.
    land->SetHeights(3, 3, {0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(logs.Contains(LogType::Error, "MeshCollider"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "TerrainCollider"));
    Fixed();
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_EQ(mesh->bounds().size(), Vector3::zero());
}

TEST_F(QueryTest, DestroyedDeactivatedAndResizedCollidersAreSeenAtOnce) {
    GameObject* a = Sphere("A", {0, 0, 5}, 0.5f);
    Fixed();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // No step runs between these changes and the rays that follow, so the query itself must see
    // the current state.
    a->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    a->SetActive(true);
    a->GetComponent<SphereCollider>()->SetRadius(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The radius is now 2, so the surface has moved from 4.5 to 5 - 2 = 3.
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    Object::Destroy(a);
    // Destroy is deferred, so a frame has to run before the collider is gone.
    Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(QueryTest, ClosestPointOfEachPrimitive) {
    GameObject* box = Box("Box", {0, 0, 0}, {2, 2, 2});
    GameObject* capsule = GameObject::Create("Capsule");
    capsule->transform()->SetPosition({10, 0, 0});
    auto* cap = capsule->AddComponent<CapsuleCollider>();
    cap->SetDirection(2);  // along Z, 4 long
    // The height includes the round ends, so the capsule reaches 2 m either way from its centre.
    cap->SetHeight(4);
    GameObject* sphere = Sphere("Sphere", {20, 0, 0}, 1);
    // Doubles the radius of 1, which puts the expected point 2 m above the centre.
    sphere->transform()->SetLocalScale({2, 2, 2});
    GameObject* off = Box("Off", {30, 0, 0}, {1, 1, 1});
    off->GetComponent<BoxCollider>()->SetEnabled(false);
    Fixed();  // the new scale reaches the world at the step
    struct Case {
        GameObject* g;
        Vector3 query, expected;
    };
    const Case cases[] = {
        {box, {5, 0.5f, 0}, {1, 0.5f, 0}},
        {box, {0.2f, 0.3f, 0.4f}, {0.2f, 0.3f, 0.4f}},  // inside
        {capsule, {10, 0, 9}, {10, 0, 2}},
        {capsule, {13, 0, 0}, {10.5f, 0, 0}},
        {sphere, {20, 9, 0}, {20, 2, 0}},
        {off, {35, 0, 0}, {30.5f, 0, 0}},  // disabled: answered from its transform
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g->name());
        // Looked up by the base type, so one loop serves box, capsule and sphere alike.
        Vector3 p = c.g->GetComponent<Collider>()->ClosestPoint(c.query);
        EXPECT_NEAR(Vector3::Distance(p, c.expected), 0, 1e-3f) << p.ToString();
    }
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    LayerMask::SetLayerName(8, "Player");
    LayerMask::SetLayerName(11, "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(11), "Ground");
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // An unknown name adds no bit to the mask and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask("Player", "Ground", "Nothing"), (1 << 8) | (1 << 11));
    LayerMask::SetLayerName(40, "Bad");
    EXPECT_TRUE(logs.Contains(LogType::Error, "layer 40"));
    LayerMask::SetLayerName(8, "");
    LayerMask::SetLayerName(11, "");
    EXPECT_EQ(LayerMask::GetMask("Player"), 0);
}

}  // namespace physicstest
