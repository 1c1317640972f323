/*
 * Follows simulated and kinematic bodies through forces, contacts, sleep and changes made while
 * the world runs. Most tests use unit spheres of mass 1 from Body, advance by steps of 0.02 s and
 * compare the pose or velocity with the value from simple mechanics. Gravity is switched off where
 * it would blur that value. Contact tests attach either a log, which shows the order and number of
 * callbacks, or a probe, which keeps the details of the latest collision.
 */
#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {

namespace {
// Keeps only the most recent collision, as each new one overwrites it. Until the first arrives,
// the record has a null game object, which a test below relies on to prove that nothing was
// touched.
class CollisionProbe : public Component {
public:
    void OnCollisionEnter(const Collision& c) override { last = c; }
    Collision last;
};

class RigidbodyTest : public PhysicsTest {
protected:
    Rigidbody* Body(const std::string& name, const Vector3& pos, float mass = 1.0f) {
        GameObject* g = Sphere(name, pos, 0.5f);
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        // Without angular damping, spin comes from the forces a test applies and not from a
        // default drag.
        rb->SetAngularDrag(0);
        return rb;
    }
};
}  // namespace

TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsPoseBack) {
    Rigidbody* rb = Body("Ball", {0, 100, 0});
    Rigidbody* floating = Body("Balloon", {5, 100, 0});
    floating->SetUseGravity(false);
    Fixed(50);  // one second
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
    // Stepwise integration may differ from the exact 4.905 m by about half a step at the final
    // speed, 9.81 * 0.01 or roughly 0.1 m. The tolerance leaves room for that.
    EXPECT_NEAR(rb->transform()->position().y, 100 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(floating->transform()->position().y, 100, 1e-4f);
    Physics::SetGravity({0, 0, 0});
    // Read after gravity is off; from here the speed must simply hold.
    Vector3 v = rb->velocity();
    Fixed(10);
    EXPECT_NEAR(rb->velocity().y, v.y, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTime) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one 0.02 s step, 10 units on a mass of 2
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = Body("Ball", {0, 0, 0}, 2);
        Fixed();
        rb->AddForce({10, 0, 0}, c.mode);
        Fixed();
        // By mode this gives 0.1, 0.2, 5 and 10: Force divides by the mass and multiplies by the
        // step, Acceleration skips the mass, Impulse skips the time, and VelocityChange skips
        // both.
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
        Fixed();
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);  // applied once
        // The next case creates its ball at the same point, so this one must be gone by then.
        Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    GameObject* pusher = Box("Pusher", {0, 0.5f, 0}, {1, 1, 1});
    auto* kin = pusher->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    Physics::SetGravity({0, 0, 0});
    Rigidbody* ball = Body("Ball", {2, 0.5f, 0});
    Fixed();
    for (int i = 0; i < 20; ++i) {
        // Moves 0.1 m a step, or 5 m/s, ending at x = 2.0. The front face then stands at 2.5 and
        // the ball's centre can be no nearer than about 3.0.
        pusher->transform()->SetPosition({0.1f * static_cast<float>(i + 1), 0.5f, 0});
        Fixed();
    }
    EXPECT_NEAR(kin->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_GT(ball->transform()->position().x, 2.9f);  // pushed ahead
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 5, 0}, {0, -1, 0}, hit));
    // The ray comes down on the pusher's final place, which shows the collider moved in the world
    // along with the transform.
    EXPECT_EQ(hit.collider(), pusher->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody(), kin);
}

// A kinematic body that stood still for some steps answers its next move at once: its velocity,
// and a part of it that reaches out while the body stays put.
TEST_F(RigidbodyTest, AKinematicBodyAfterStandingStillAnswersItsNextMoves) {
    Physics::SetGravity({0, 0, 0});
    GameObject* cart = Box("Cart", {0, 0.5f, 0}, {1, 1, 1});
    auto* kin = cart->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    GameObject* arm = Box("Arm", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    // Arm and cart share a centre, so the arm starts hidden inside the cart and touches nothing.
    arm->transform()->SetParent(cart->transform());
    auto* probe = Body("Ball", {0, 0.5f, 3})->gameObject()->AddComponent<CollisionProbe>();
    Fixed(5);
    EXPECT_EQ(kin->velocity(), Vector3::zero());
    for (float dx : {0.1f, 0.0f, 0.0f, -0.2f, 0.0f}) {
        cart->transform()->SetPosition(cart->transform()->position() + Vector3(dx, 0, 0));
        Fixed();
        // The velocity is derived from the last step's displacement: 0.1 m gives 5 m/s, -0.2 m
        // gives -10, and a pause brings it back to zero at once.
        EXPECT_NEAR(kin->velocity().x, dx / 0.02f, 1e-3f) << dx;
    }
    EXPECT_EQ(probe->last.gameObject(), nullptr);
    // The arm's front reaches z = 2.65, while the ball begins at 2.5.
    arm->transform()->SetLocalPosition({0, 0, 2.4f});  // into the ball, the cart still
    Fixed();
    // The collision names the child that touched, not the cart that carries the body.
    EXPECT_EQ(probe->last.gameObject(), arm);
}

TEST_F(RigidbodyTest, TeleportKeepsVelocityAndConstraintsFreezeAxes) {
    Rigidbody* rb = Body("Ball", {0, 100, 0});
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1, 0, 0});
    // Would set the ball spinning if its rotation were not frozen.
    rb->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    Fixed(10);
    EXPECT_NEAR(rb->transform()->position().y, 100, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().x, 0.2f, 1e-3f);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0, 1e-5f);
    rb->transform()->SetPosition({50, 100, 0});
    Fixed();
    // The step after the teleport adds 1 m/s * 0.02 s to the new place, so the velocity carried
    // over.
    EXPECT_NEAR(rb->transform()->position().x, 50.02f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, LandingRaisesCollisionEnterAndLeavingExit) {
    GameObject* ground = Ground();
    std::vector<std::string> groundLog, ballLog;
    ground->AddComponent<ContactLog>(&groundLog);
    Rigidbody* rb = Body("Ball", {0, 1, 0});
    rb->gameObject()->AddComponent<ContactLog>(&ballLog);
    Fixed(60);
    // Comparing the whole list also proves that the landing is reported once, with no second entry
    // while the ball rests.
    EXPECT_EQ(groundLog, (std::vector<std::string>{"CollisionEnter:Ball"}));
    EXPECT_EQ(ballLog, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.02f);
    rb->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    // At 8 m/s the ball rises about 0.7 m in these five steps, clear of the ground.
    Fixed(5);
    EXPECT_EQ(ballLog.back(), "CollisionExit:Ground");
}

TEST_F(RigidbodyTest, BodiesAsleepOnTheGroundStayQuietUntilTheirContactsChange) {
    GameObject* ground = Ground();
    std::vector<std::string> groundLog;
    ground->AddComponent<ContactLog>(&groundLog);
    std::vector<std::string> logs[3];
    Rigidbody* balls[3];
    for (int i = 0; i < 3; ++i) {
        // Spaced 3 m apart, so the balls of radius 0.5 never touch one another and the ground is
        // their only contact.
        balls[i] = Body("Ball" + std::to_string(i), {3.0f * static_cast<float>(i), 0.5f, 0});
        balls[i]->gameObject()->AddComponent<ContactLog>(&logs[i]);
    }
    Fixed(200);  // landed, then asleep
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(balls[i]->IsSleeping()) << i;
        EXPECT_EQ(logs[i], (std::vector<std::string>{"CollisionEnter:Ground"})) << i;
        // Only what happens after the balls fall asleep should be judged from here on.
        logs[i].clear();
    }
    groundLog.clear();
    // The first contact goes; the others' carry on unheard.
    balls[0]->GetComponent<Collider>()->SetEnabled(false);
    Fixed(20);
    // Disabling the collider raises no exit, and the two remaining contacts are not announced
    // again.
    EXPECT_TRUE(groundLog.empty());
    for (const auto& log : logs) EXPECT_TRUE(log.empty());
    // A ball dropped on a sleeping one touches it on top.
    Rigidbody* dropped = Body("Dropped", {3, 2, 0});
    auto* probe = balls[1]->gameObject()->AddComponent<CollisionProbe>();
    Fixed(40);
    // Being struck wakes the ball, but its contact with the ground counts as continuing and is not
    // entered again.
    EXPECT_EQ(logs[1], (std::vector<std::string>{"CollisionEnter:Dropped"}));
    ASSERT_EQ(probe->last.collider(), dropped->GetComponent<Collider>());
    ASSERT_GT(probe->last.contactCount(), 0);
    EXPECT_NEAR(probe->last.contacts[0].point.y, 1, 0.05f);
    EXPECT_NEAR(probe->last.contacts[0].normal.y, -1, 0.05f);  // from the dropped ball down to this one
    // The last one leaves the ground.
    balls[2]->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Fixed(5);
    EXPECT_EQ(logs[2], (std::vector<std::string>{"CollisionExit:Ground"}));
}

TEST_F(RigidbodyTest, CollisionRecordDescribesTheContactFromEachSide) {
    GameObject* ground = Ground();
    auto* groundProbe = ground->AddComponent<CollisionProbe>();
    // The ball starts 0.1 m above the ground and covers 0.06 m a step, so it lands within the five
    // steps at nearly its starting speed.
    Rigidbody* rb = Body("Ball", {0, 0.6f, 0});
    auto* ballProbe = rb->gameObject()->AddComponent<CollisionProbe>();
    rb->SetVelocity({0, -3, 0});
    Fixed(5);
    const Collision& b = ballProbe->last;
    ASSERT_EQ(b.collider(), ground->GetComponent<Collider>());
    EXPECT_EQ(b.rigidbody(), nullptr);
    // The relative velocity is the receiver's own minus the other's: about -3 for the ball, and
    // about +3 in the ground's record.
    EXPECT_LT(b.relativeVelocity.y, -2.5f);
    ASSERT_GT(b.contactCount(), 0);
    EXPECT_NEAR(b.contacts[0].normal.y, 1, 1e-3f);  // towards the ball
    EXPECT_NEAR(b.contacts[0].point.y, 0, 0.05f);
    EXPECT_EQ(b.contacts[0].thisCollider.get(), rb->GetComponent<Collider>());
    const Collision& g = groundProbe->last;
    ASSERT_EQ(g.collider(), rb->GetComponent<Collider>());
    EXPECT_EQ(g.rigidbody(), rb);
    EXPECT_GT(g.relativeVelocity.y, 2.5f);
    ASSERT_GT(g.contactCount(), 0);
    // Points down towards the ground; the normal always faces the object that receives the record.
    EXPECT_NEAR(g.contacts[0].normal.y, -1, 1e-3f);
}

TEST_F(RigidbodyTest, DragDampsAndOffCentreForcesSpin) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = Body("Ball", {0, 0, 0});
    rb->SetDrag(2);
    rb->SetVelocity({10, 0, 0});
    Fixed();
    // Drag divides the speed by 1 + step * drag, so one step gives 10 / 1.04, about 9.62.
    EXPECT_NEAR(rb->velocity().x, 10 / (1 + 0.02f * 2), 1e-3f);
    Rigidbody* spinner = Body("Spinner", {10, 0, 0});
    // The point lies 0.5 m from the centre, on the sphere's surface. The impulse moves the ball as
    // usual and turns it as well.
    spinner->AddForceAtPosition({0, 0, 1}, {10.5f, 0, 0}, ForceMode::Impulse);
    Fixed();
    EXPECT_NEAR(spinner->velocity().z, 1, 1e-3f);
    EXPECT_LT(spinner->angularVelocity().y, -1);  // r x F = (0.5, 0, 0) x (0, 0, 1) points down Y
}

TEST_F(RigidbodyTest, RestingBodySleepsAndWakesUp) {
    Ground();
    Rigidbody* rb = Body("Ball", {0, 0.5f, 0});
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Fixed(5);
    // A sleeping body stays asleep through steps although gravity is on.
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    Fixed();
    // One step at 5 m/s lifts it about 0.1 m, from 0.5 to nearly 0.6.
    EXPECT_GT(rb->transform()->position().y, 0.55f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithinItsRadiusOnly) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* near = Body("Near", {2, 0, 0});
    Rigidbody* far = Body("Far", {0, 0, 10});
    Fixed();
    // Both get the same call. Far lies 10 m away, outside the radius of 5, and must not move at
    // all.
    for (Rigidbody* rb : {near, far}) rb->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    Fixed();
    // Applied at the collider's nearest point (1.5 from the centre): 10 * (1 - 1.5 / 5) = 7.
    EXPECT_NEAR(near->velocity().x, 7, 1e-3f);
    EXPECT_NEAR(near->velocity().y, 0, 1e-3f);
    EXPECT_NEAR(far->velocity().magnitude(), 0, 1e-6f);
    // Clears the first push so that only the second one is measured.
    near->SetVelocity(Vector3::zero());
    near->AddExplosionForce(10, {0, 0, 0}, 5, 1, ForceMode::Impulse);  // centre lowered: lifts
    Fixed();
    EXPECT_GT(near->velocity().y, 1);
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheBodyAndLeaveWhenItIsDisabled) {
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 50, 0});
    auto* rb = cart->AddComponent<Rigidbody>();
    GameObject* box = GameObject::Create("Crate", cart->transform());
    box->transform()->SetLocalPosition({0, 0, 3});
    auto* col = box->AddComponent<BoxCollider>();
    Fixed(10);
    // The crate has no body of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(col->attachedRigidbody(), rb);
    EXPECT_NEAR(col->bounds().center.z, 3, 1e-3f);
    EXPECT_NEAR(col->bounds().center.y, box->transform()->position().y, 1e-3f);
    EXPECT_LT(box->transform()->position().y, 49.9f);  // fell with the cart
    rb->SetEnabled(false);
    // The link is gone without a step in between. The collider then stays in the world on its own
    // and no longer falls.
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    float y = box->transform()->position().y;
    Fixed(10);
    EXPECT_NEAR(box->transform()->position().y, y, 1e-5f);
}

TEST_F(RigidbodyTest, ReparentedColliderJoinsTheBodyAtTheNextStep) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = Body("Cart", {0, 0, 0});
    GameObject* crate = Box("Crate", {0, 0, 2}, {1, 1, 1});
    Collider* col = crate->GetComponent<Collider>();
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    crate->transform()->SetParent(rb->transform());
    // The new parent is noticed by the step, so the collider gets its body only after this call.
    Fixed();
    EXPECT_EQ(col->attachedRigidbody(), rb);
    rb->SetVelocity({0, 0, 5});
    Fixed(10);
    // Starts at 2 and travels 5 m/s * 0.2 s with the cart, ending at 3.
    EXPECT_NEAR(col->bounds().center.z, 3, 1e-3f);
    crate->transform()->SetParent(nullptr);
    Fixed();
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, ChangingABodysColliderAtRunTimeReshapesTheBody) {
    Ground();
    Rigidbody* rb = Body("Ball", {0, 0.5f, 0});
    auto* sphere = rb->GetComponent<SphereCollider>();
    Fixed(10);
    sphere->SetRadius(1);
    Fixed(40);
    EXPECT_NEAR(rb->transform()->position().y, 1, 0.05f);
    // Raises the sphere within the body. Its lowest point is now y + 0.5 - 1, so the body must
    // settle at 0.5 for it to touch the ground.
    sphere->SetCenter({0, 0.5f, 0});
    Fixed(40);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
    sphere->SetIsTrigger(true);  // nothing solid left: it falls through
    Fixed(40);
    EXPECT_LT(rb->transform()->position().y, -1);
}

TEST_F(RigidbodyTest, SwitchingToKinematicStopsTheSimulation) {
    Rigidbody* rb = Body("Ball", {0, 10, 0});
    Fixed(10);
    rb->SetIsKinematic(true);
    float y = rb->transform()->position().y;
    Fixed(10);
    // The fall's speed is not carried on: the body stays exactly where it was switched.
    EXPECT_NEAR(rb->transform()->position().y, y, 1e-5f);
    rb->MovePosition({0, 20, 0});
    Fixed();
    // A kinematic body reaches the target of MovePosition within a single step.
    EXPECT_NEAR(rb->transform()->position().y, 20, 1e-5f);
    rb->SetIsKinematic(false);
    Fixed(5);
    EXPECT_LT(rb->transform()->position().y, 20);
}

}  // namespace physicstest

namespace physicstest {

// Two kinematic bodies pass through each other and a kinematic body through the ground; switched
// to simulated, a body lands on the ground and is pushed by the other one.
TEST_F(RigidbodyTest, ABodySwitchedBetweenKinematicAndSimulatedMeetsWhatItsKindMeets) {
    GameObject* ground = Ground();
    std::vector<std::string> log;
    ground->AddComponent<ContactLog>(&log);
    // Sunk 0.2 m into the ground and overlapping B, whose centre is 0.5 m away. Two simulated
    // bodies would report contacts at once.
    Rigidbody* a = Body("A", {0, 0.3f, 0});
    a->SetIsKinematic(true);
    a->gameObject()->AddComponent<ContactLog>(&log);
    Rigidbody* b = Body("B", {0.5f, 0.3f, 0});
    b->SetIsKinematic(true);
    Fixed(10);
    EXPECT_TRUE(log.empty());
    // Both are moved clear before the switch, so that A starts its fall without an overlap to
    // resolve.
    b->transform()->SetPosition({3, 0.5f, 0});
    a->transform()->SetPosition({0, 3, 0});
    Fixed();
    a->SetIsKinematic(false);
    Fixed(100);
    EXPECT_NEAR(a->transform()->position().y, 0.5f, 0.02f);
    // Ground and ball write to the same log, so the list also fixes the order: the ground hears of
    // the landing first.
    EXPECT_EQ(log, (std::vector<std::string>{"CollisionEnter:A", "CollisionEnter:Ground"}));
    log.clear();
    for (int i = 0; i < 40; ++i) {
        // Sweeps B from x = 3 to -0.9 at 5 m/s, through A's place at 0. A is driven ahead and ends
        // beyond -0.5.
        b->MovePosition({3.0f - 0.1f * static_cast<float>(i), 0.5f, 0});
        Fixed();
    }
    EXPECT_LT(a->transform()->position().x, -0.5f);
    // A search rather than a full comparison, because a pushed ball may also log other contacts,
    // such as leaving and touching the ground.
    EXPECT_NE(std::find(log.begin(), log.end(), "CollisionEnter:B"), log.end());
}

}  // namespace physicstest
