/*
 * Moves a capsule mover through small scenes and checks where it stops and which sides it reports
 * touching. A test places the mover, runs a fixed step, then alternates Move or SimpleMove with
 * further steps, adding a slight downward motion where ground contact matters. Expected positions
 * follow from the capsule's radius of 0.5, height of 2 and skin of 0.02, which the shared fixture
 * sets. The step and slope tests loop over cases and destroy their objects at once, so that one
 * case's geometry cannot block the next.
 */
#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {

namespace {
class CharacterControllerTest : public PhysicsTest {
protected:
    // Walks the mover along +Z for `frames` frames at `speed`, with a little gravity so it keeps the ground.
    void Walk(CharacterController* cc, int frames, float speed = 4.0f, const Vector3& dir = {0, 0, 1}) {
        // A pass covers speed * 0.02 metres, the length of one fixed step: 0.08 m at the default
        // speed, or 4.8 m in 60 frames.
        for (int i = 0; i < frames; ++i) {
            cc->Move(dir.normalized() * (speed * 0.02f) + Vector3(0, -0.05f, 0));
            Fixed();
        }
    }
    // A ramp rising along +Z from z = 1, as a two-triangle mesh.
    void Ramp(float degrees) {
        // The ramp runs 10 m along Z, so its height is tan(angle) * 10; 20 degrees gives about 3.6
        // m.
        float rise = std::tan(degrees * Mathf::Deg2Rad) * 10.0f;
        GameObject* g = GameObject::Create("Ramp");
        // The index order turns the faces upwards and towards -Z, the side the mover comes from.
        g->AddComponent<MeshCollider>()->SetMesh({{-5, 0, 1}, {5, 0, 1}, {5, rise, 11}, {-5, rise, 11}}, {0, 2, 1, 0, 3, 2});
    }
};
}  // namespace

TEST_F(CharacterControllerTest, LandsOnTheGroundAndReportsBelow) {
    Ground();
    CharacterController* cc = Mover({0, 3, 0});
    Fixed();
    EXPECT_FALSE(cc->isGrounded());
    // SimpleMove brings the fall by itself, as the requested velocity is zero. Falling 3 m takes
    // about 0.8 s, or 40 steps, so the cap of 100 only ends a run that never lands.
    for (int i = 0; i < 100 && !cc->isGrounded(); ++i) {
        cc->SimpleMove(Vector3::zero());
        Fixed();
    }
    EXPECT_TRUE(cc->isGrounded());
    // An exact match, so a landing that also reported Sides would fail.
    EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
    // Resting on the ground at skin distance, not inside it.
    EXPECT_NEAR(cc->transform()->position().y, 0.02f, 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    Ground();
    Box("Wall", {0, 1, 2}, {20, 2, 1});  // face at z = 1.5
    CharacterController* cc = Mover({0, 0.02f, 0});
    Fixed();
    CollisionFlags last = CollisionFlags::None;
    for (int i = 0; i < 40; ++i) {
        // The diagonal gives about 0.07 m per axis and move. The face is reached after some 14
        // moves, while X can still add up to 2.8 m over all 40.
        last = cc->Move(Vector3(1, 0, 1).normalized() * 0.1f + Vector3(0, -0.05f, 0));
        Fixed();
    }
    Vector3 p = cc->transform()->position();
    EXPECT_TRUE(HasFlag(last, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(last, CollisionFlags::Below));
    EXPECT_LE(p.z, 1.5f - 0.5f + 1e-3f);  // stopped by the face, radius 0.5
    EXPECT_GT(p.z, 0.9f);
    EXPECT_GT(p.x, 2.0f);  // kept going sideways
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToStepOffsetOnly) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    // Heights of 0.28 and 0.6 lie on either side of the 0.3 step offset set below.
    for (Case c : {Case{0.2f, true}, Case{0.28f, true}, Case{0.6f, false}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.stepHeight);
        GameObject* ground = Ground();
        GameObject* step = Box("Step", {0, c.stepHeight * 0.5f, 7}, {10, c.stepHeight, 10});  // from z = 2
        CharacterController* cc = Mover({0, 0.02f, 0});
        cc->SetStepOffset(0.3f);
        Fixed();
        Walk(cc, 60);
        Vector3 p = cc->transform()->position();
        if (c.climbs) {
            EXPECT_NEAR(p.y, c.stepHeight + 0.02f, 0.03f);
            EXPECT_GT(p.z, 2.5f);
        } else {
            EXPECT_LT(p.y, 0.1f);
            // The step's face is at z = 2, and the radius of 0.5 keeps the centre at 1.5.
            EXPECT_LE(p.z, 1.5f + 1e-3f);
        }
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(step);
        Object::DestroyImmediate(cc->gameObject());
    }
}

TEST_F(CharacterControllerTest, WalksUpSlopesWithinTheLimitAndStopsAtSteeperOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // The limit is 45 degrees, so 40 must pass and 55 must not. The walk is 8 m long, enough to
    // rise well past 1.5 m on the 20 degree ramp.
    for (Case c : {Case{20, true}, Case{40, true}, Case{55, false}, Case{70, false}}) {
        SCOPED_TRACE(c.degrees);
        GameObject* ground = Ground();
        Ramp(c.degrees);
        CharacterController* cc = Mover({0, 0.02f, 0});
        cc->SetSlopeLimit(45);
        cc->SetStepOffset(0.3f);
        Fixed();
        Walk(cc, 100);
        float y = cc->transform()->position().y;
        if (c.climbs)
            EXPECT_GT(y, 1.5f);
        else
            EXPECT_LT(y, 0.5f);
        Object::DestroyImmediate(ground);
        // Ramp returns no pointer, so its object is looked up by name.
        Object::DestroyImmediate(GameObject::Find("Ramp"));
        Object::DestroyImmediate(cc->gameObject());
    }
}

TEST_F(CharacterControllerTest, CeilingStopsAJumpWithAbove) {
    Ground();
    Box("Ceiling", {0, 3.5f, 0}, {10, 1, 10});  // underside at y = 3
    CharacterController* cc = Mover({0, 0.02f, 0});
    Fixed();
    CollisionFlags f = cc->Move({0, 2, 0});
    EXPECT_TRUE(HasFlag(f, CollisionFlags::Above));
    // With a height of 2 under a ceiling at 3, the feet can rise to 1.0, less the skin. Unblocked,
    // they would reach 2.02.
    EXPECT_NEAR(cc->transform()->position().y, 1.0f - 0.02f, 0.02f);
}

TEST_F(CharacterControllerTest, TeleportIsTakenAsIsAndIgnoresItsOwnChildren) {
    Ground();
    CharacterController* cc = Mover({0, 0.02f, 0});
    // A solid child (a shield on the arm) does not block its own mover.
    GameObject* child = GameObject::Create("Shield", cc->transform());
    // The shield spans z = 0.5 to 0.7 ahead of the capsule, right in the way of the forward move
    // below.
    child->transform()->SetLocalPosition({0, 1, 0.6f});
    child->AddComponent<BoxCollider>()->SetSize({1, 1, 0.2f});
    Fixed();
    cc->transform()->SetPosition({10, 0.02f, 10});
    // No step runs between the teleport and this move, so Move must start from the transform as it
    // now stands.
    cc->Move({0, -0.05f, 1});
    Vector3 p = cc->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-3f);
    EXPECT_NEAR(p.z, 11, 1e-3f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, PushesOutOfGeometryItWasTeleportedInto) {
    Ground();
    Box("Crate", {0, 0.5f, 0.9f}, {2, 1, 1});  // overlaps the capsule's front
    CharacterController* cc = Mover({0, 0.02f, 0});
    Fixed();
    // The move has almost no length of its own; the shift out of the crate happens inside Move.
    // The crate starts at z = 0.4, so the centre must end near -0.1.
    cc->Move({0, -0.01f, 0});
    Collider* found[4];
    Vector3 c = cc->transform()->position() + Vector3(0, 0.5f, 0);
    EXPECT_LE(cc->transform()->position().z, 0.4f - 0.5f + 1e-2f + 0.01f);
    // The probe is centred 0.52 above the ground with radius 0.45, so it clears the ground and
    // counts the mover alone.
    EXPECT_EQ(Physics::OverlapSphere(c, 0.45f, found, LayerMask::GetMask("Default")), 1);  // only itself
}

TEST_F(CharacterControllerTest, DisabledMoverDoesNotMoveAndVelocityFollowsTheFrame) {
    Ground();
    CharacterController* cc = Mover({0, 0.02f, 0});
    Fixed();
    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_NEAR(cc->transform()->position().x, 0, 1e-6f);
    cc->SetEnabled(true);
    Step(1, 0.02f);  // Time::deltaTime() is now 0.02
    cc->Move({0.1f, -0.01f, 0});
    // Velocity is the displacement over the frame time, 0.1 / 0.02 = 5.
    EXPECT_NEAR(cc->velocity().x, 5.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, BodiesAndOtherMoversBlockIt) {
    Ground();
    GameObject* crate = Box("Crate", {0, 0.5f, 3}, {2, 1, 1});
    crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
    CharacterController* other = Mover({3, 0.02f, 0});
    CharacterController* cc = Mover({0, 0.02f, 0});
    Fixed();
    Walk(cc, 40);
    // The crate's face is at 2.5, less the radius of 0.5. Unblocked, 40 frames would reach 3.2.
    EXPECT_LE(cc->transform()->position().z, 2.0f + 1e-3f);
    cc->transform()->SetPosition({0, 0.02f, 0});
    Walk(cc, 40, 4.0f, {1, 0, 0});
    // Two capsules of radius 0.5 meet with their centres 1 m apart, and the other one stands at x
    // = 3.
    EXPECT_LE(cc->transform()->position().x, 2.0f + 1e-3f);
    (void)other;
}

}  // namespace physicstest
