#include <algorithm>
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {

namespace {
class TriggerTest : public PhysicsTest {
public:
    // A trigger box at the origin and a kinematic sphere body far away on +X.
    void SetUp() override {
        zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        zone->AddComponent<ContactLog>(&zoneLog);
        ball = Sphere("Ball", {10, 0, 0}, 0.5f);
        ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
        ball->AddComponent<ContactLog>(&ballLog);
        Fixed();
    }
    void MoveBall(const Vector3& p) {
        ball->transform()->SetPosition(p);
        Fixed();
    }
    void Clear() {
        zoneLog.clear();
        ballLog.clear();
    }
    GameObject* zone = nullptr;
    GameObject* ball = nullptr;
    std::vector<std::string> zoneLog, ballLog;
};

class Destroyer : public Component {
public:
    void OnTriggerEnter(Collider* other) override { Object::DestroyImmediate(other->gameObject()); }
};
}  // namespace

TEST_F(TriggerTest, EnterStayExitReachBothObjects) {
    MoveBall({0.5f, 0, 0});
    MoveBall({0.2f, 0, 0});
    MoveBall({0.2f, 0, 0});
    MoveBall({10, 0, 0});
    MoveBall({10, 0, 0});
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Ball", "Stay:Ball", "Stay:Ball", "Exit:Ball"}));
    EXPECT_EQ(ballLog, (std::vector<std::string>{"Enter:Zone", "Stay:Zone", "Stay:Zone", "Exit:Zone"}));
}

TEST_F(TriggerTest, EnabledOrTeleportedIntoAnOverlapEnters) {
    struct Case {
        const char* name;
        void (*into)(TriggerTest&);
    };
    const Case cases[] = {
        {"enable the trigger",
         [](TriggerTest& t) {
             t.zone->GetComponent<BoxCollider>()->SetEnabled(false);
             t.MoveBall({0, 0, 0});
             t.zone->GetComponent<BoxCollider>()->SetEnabled(true);
         }},
        {"activate the body", [](TriggerTest& t) {
             t.ball->SetActive(false);
             t.MoveBall({0, 0, 0});
             t.ball->SetActive(true);
         }},
        {"teleport the body", [](TriggerTest& t) { t.ball->transform()->SetPosition({0.3f, 0.3f, 0}); }},
        {"teleport the trigger", [](TriggerTest& t) {
             t.MoveBall({5, 0, 0});
             t.zone->transform()->SetPosition({5, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveBall({10, 0, 0});
        zone->transform()->SetPosition({0, 0, 0});
        Fixed();
        Clear();
        c.into(*this);
        Fixed();
        EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Ball"}));
        EXPECT_EQ(ballLog, (std::vector<std::string>{"Enter:Zone"}));
    }
}

TEST_F(TriggerTest, DeactivatingOrDisablingForgetsThePairWithoutExit) {
    MoveBall({0, 0, 0});
    Clear();
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    Fixed(2);
    ball->SetActive(false);
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    Fixed(2);
    EXPECT_TRUE(zoneLog.empty());
    EXPECT_TRUE(ballLog.empty());
    // Coming back inside is a new entry.
    ball->SetActive(true);
    Fixed();
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Ball"}));
}

TEST_F(TriggerTest, NeedsABodyOrAMoverOnOneSide) {
    // A static collider and a static trigger moving through each other stay silent.
    GameObject* rock = Box("Rock", {20, 0, 0}, {1, 1, 1});
    std::vector<std::string> rockLog;
    rock->AddComponent<ContactLog>(&rockLog);
    GameObject* otherZone = Box("OtherZone", {20, 0, 0.2f}, {1, 1, 1}, true);
    Fixed();
    rock->transform()->SetPosition({0, 0, 0});
    Fixed(2);
    EXPECT_TRUE(zoneLog.empty());
    EXPECT_TRUE(rockLog.empty());
    (void)otherZone;
    // A character controller counts as a mover.
    CharacterController* cc = Mover({0, -1, 0});
    std::vector<std::string> ccLog;
    cc->gameObject()->AddComponent<ContactLog>(&ccLog);
    Fixed();
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Mover"}));
    EXPECT_EQ(ccLog, (std::vector<std::string>{"Enter:Zone"}));
}

TEST_F(TriggerTest, ChildColliderOfABodyReportsToTheBodyObjectToo) {
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 10, 0});
    cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
    std::vector<std::string> cartLog, wheelLog;
    cart->AddComponent<ContactLog>(&cartLog);
    GameObject* wheel = GameObject::Create("Wheel", cart->transform());
    wheel->transform()->SetLocalPosition({1, 0, 0});
    wheel->AddComponent<SphereCollider>()->SetRadius(0.3f);
    wheel->AddComponent<ContactLog>(&wheelLog);
    Fixed();
    EXPECT_EQ(wheel->GetComponent<Collider>()->attachedRigidbody(), cart->GetComponent<Rigidbody>());
    cart->transform()->SetPosition({-1, 0, 0});
    Fixed();
    EXPECT_EQ(cartLog, (std::vector<std::string>{"Enter:Zone"}));
    EXPECT_EQ(wheelLog, (std::vector<std::string>{"Enter:Zone"}));
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Wheel"}));
}

TEST_F(TriggerTest, DisabledComponentsStillHearContacts) {
    // So that a script can switch itself on in response.
    zone->GetComponent<ContactLog>()->SetEnabled(false);
    MoveBall({0, 0, 0});
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Ball"}));
}

TEST_F(TriggerTest, BodyTriggersMeetStaticMeshesAndTerrain) {
    // A bolt-like body trigger (sphere or box) lowered onto a flat mesh and onto a height field.
    GameObject* mesh = GameObject::Create("Mesh");
    mesh->transform()->SetPosition({-20, 0, 0});  // clear of the fixture's zone
    mesh->AddComponent<MeshCollider>()->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    GameObject* land = GameObject::Create("Land");
    land->transform()->SetPosition({20, 0, -5});
    land->AddComponent<TerrainCollider>()->SetHeights(2, 2, {0, 0, 0, 0}, {10, 1, 10});
    struct Case {
        bool sphere;
        float x;
        const char* ground;
    };
    for (Case c : {Case{true, -20, "Mesh"}, Case{false, -20, "Mesh"}, Case{true, 25, "Land"}, Case{false, 25, "Land"}}) {
        SCOPED_TRACE(testing::Message() << c.ground << (c.sphere ? " sphere" : " box"));
        GameObject* bolt = c.sphere ? Sphere("Bolt", {c.x, 2, 0}, 0.5f, true) : Box("Bolt", {c.x, 2, 0}, {1, 1, 1}, true);
        bolt->AddComponent<Rigidbody>()->SetIsKinematic(true);
        std::vector<std::string> log;
        bolt->AddComponent<ContactLog>(&log);
        Fixed();
        bolt->transform()->SetPosition({c.x, 0.6f, 0});
        Fixed();
        EXPECT_TRUE(log.empty());
        bolt->transform()->SetPosition({c.x, 0.4f, 0});
        Fixed();
        bolt->transform()->SetPosition({c.x, 3, 0});
        Fixed();
        EXPECT_EQ(log, (std::vector<std::string>{std::string("Enter:") + c.ground, std::string("Exit:") + c.ground}));
        Object::DestroyImmediate(bolt);
    }
}

TEST_F(TriggerTest, ObjectDestroyedInACallbackGetsNoMoreEvents) {
    zone->AddComponent<Destroyer>();
    Ref<GameObject> ref(ball);
    MoveBall({0, 0, 0});
    Fixed(3);
    EXPECT_FALSE(ref);
    // The zone's own logger may have run before or after the destroyer; nothing follows the enter.
    for (const std::string& e : zoneLog) EXPECT_EQ(e, "Enter:Ball");
    EXPECT_LE(zoneLog.size(), 1u);
}

TEST_F(TriggerTest, TriggerSizeChangesAtRunTime) {
    MoveBall({3, 0, 0});
    EXPECT_TRUE(zoneLog.empty());
    zone->GetComponent<BoxCollider>()->SetSize({6, 6, 6});
    Fixed();
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Ball"}));
    zone->GetComponent<BoxCollider>()->SetCenter({-5, 0, 0});
    Fixed();
    EXPECT_EQ(zoneLog.back(), "Exit:Ball");
}

// A switched-off collider keeps its place in the world for the next switch-on (a swing's hit
// box): what changed meanwhile, its size or its object's scale, still counts when it comes back.
TEST_F(TriggerTest, ACollidersChangesWhileSwitchedOffCountWhenItIsBack) {
    auto* box = zone->GetComponent<BoxCollider>();
    const Bounds before = box->bounds();
    box->SetEnabled(false);
    Fixed();
    box->SetEnabled(true);
    Fixed();
    EXPECT_EQ(box->bounds().size(), before.size()) << "back as it was";
    struct Case {
        const char* name;
        void (*change)(BoxCollider*);
    };
    const Case cases[] = {
        {"resized", [](BoxCollider* b) { b->SetSize({6, 6, 6}); }},
        {"scaled", [](BoxCollider* b) { b->transform()->SetLocalScale({3, 3, 3}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetSize({2, 2, 2});
        zone->transform()->SetLocalScale({1, 1, 1});
        MoveBall({3, 0, 0});
        Clear();
        box->SetEnabled(false);
        Fixed();
        c.change(box);
        Fixed();
        EXPECT_TRUE(zoneLog.empty());
        box->SetEnabled(true);
        Fixed();
        EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Ball"}));
        EXPECT_NEAR(box->bounds().size().x, 6.0f, 0.1f);
        box->SetEnabled(false);
        Fixed();
    }
}

TEST_F(TriggerTest, IgnoredLayerPairsDoNotTrigger) {
    ball->SetLayer(8);
    zone->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    MoveBall({0, 0, 0});
    EXPECT_TRUE(zoneLog.empty());
    Physics::IgnoreLayerCollision(8, 9, false);
    Fixed();
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Ball"}));
}

}  // namespace physicstest

namespace physicstest {

// Only colliders whose transform or a parent's moved are taken into the simulation; one carried
// by its parent meets the trigger at the next step.
TEST_F(TriggerTest, ACollidersParentMovingItIsSyncedStillOnesAreNot) {
    for (int i = 0; i < 20; ++i) Box("Rock" + std::to_string(i), {-20.0f - 3 * i, 0, 5}, {1, 1, 1});
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 0, -10});
    cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* probe = Sphere("Probe", {0, 0, -10}, 0.25f);
    probe->transform()->SetParent(cart->transform());
    Fixed(2);
    PhysicsWorld* world = PhysicsWorld::Find();
    ASSERT_NE(world, nullptr);
    Fixed();
    EXPECT_EQ(world->collidersSynced(), 0);
    Clear();

    cart->transform()->SetPosition({0, 0, 0});  // the probe rides into the zone
    Fixed();
    EXPECT_EQ(world->collidersSynced(), 1);
    EXPECT_EQ(zoneLog, std::vector<std::string>{"Enter:Probe"});
    Fixed();
    EXPECT_EQ(world->collidersSynced(), 0);
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Enter:Probe", "Stay:Probe"}));
}

// Pairs resting inside a zone keep hearing their stays while others come and go beside them.
TEST_F(TriggerTest, StillPairsKeepTheirStaysWhileOthersComeAndGo) {
    std::vector<std::string> logs[3];
    GameObject* balls[3];
    for (int i = 0; i < 3; ++i) {
        balls[i] = Sphere("Ball" + std::to_string(i), {-0.6f + 0.6f * static_cast<float>(i), 0, 0}, 0.2f);
        balls[i]->AddComponent<Rigidbody>()->SetIsKinematic(true);
        balls[i]->AddComponent<ContactLog>(&logs[i]);
    }
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    Fixed(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(logs[i], (std::vector<std::string>{"Enter:Zone", "Stay:Zone", "Stay:Zone"})) << i;
    Clear();
    for (auto& log : logs) log.clear();
    balls[0]->GetComponent<SphereCollider>()->SetEnabled(false);
    Fixed(2);
    EXPECT_EQ(sorted(zoneLog), (std::vector<std::string>{"Stay:Ball1", "Stay:Ball1", "Stay:Ball2", "Stay:Ball2"}));
    EXPECT_TRUE(logs[0].empty());
    Clear();
    for (auto& log : logs) log.clear();
    balls[2]->transform()->SetPosition({10, 5, 0});
    Fixed(2);
    EXPECT_EQ(logs[1], (std::vector<std::string>{"Stay:Zone", "Stay:Zone"}));
    EXPECT_EQ(logs[2], (std::vector<std::string>{"Exit:Zone"}));
    EXPECT_EQ(sorted(zoneLog), (std::vector<std::string>{"Exit:Ball2", "Stay:Ball1", "Stay:Ball1"}));
}

TEST_F(TriggerTest, ASphereSensorMeetsSpheresAndCapsulesByTheirTrueShape) {
    // A sensor of radius 1; a body just inside or just outside it, by its caps, its side or a turn.
    GameObject* sensor = Sphere("Sensor", {0, 0, 30}, 1.0f, true);
    std::vector<std::string> log;
    sensor->AddComponent<ContactLog>(&log);
    struct Case {
        const char* name;
        bool capsule;
        int direction;  // the capsule's axis
        Vector3 at;
        Vector3 euler;
        bool meets;
    };
    const Case cases[] = {
        {"cap inside", true, 0, {-3.45f, 0, 30}, {}, true},
        {"cap outside", true, 0, {-3.55f, 0, 30}, {}, false},
        {"side inside", true, 0, {0, 1.45f, 30}, {}, true},
        {"side outside", true, 0, {0, 1.55f, 30}, {}, false},
        {"turned upright capsule, cap inside", true, 1, {-3.45f, 0, 30}, {0, 0, 90}, true},
        {"turned upright capsule, cap outside", true, 1, {-3.55f, 0, 30}, {0, 0, 90}, false},
        {"sphere inside", false, 0, {0, 1.45f, 30}, {}, true},
        {"sphere outside", false, 0, {0, 1.55f, 30}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetPosition({0, 0, 60});
        body->transform()->SetRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
        body->AddComponent<Rigidbody>()->SetIsKinematic(true);
        if (c.capsule) {
            auto* cap = body->AddComponent<CapsuleCollider>();
            cap->SetRadius(0.5f);
            cap->SetHeight(5.0f);  // its tips 2.5 from the centre
            cap->SetDirection(c.direction);
        } else {
            body->AddComponent<SphereCollider>()->SetRadius(0.5f);
        }
        Fixed();
        log.clear();
        body->transform()->SetPosition(c.at);
        Fixed();
        EXPECT_EQ(log, c.meets ? std::vector<std::string>{"Enter:Body"} : std::vector<std::string>{});
        Object::DestroyImmediate(body);
        Fixed();
    }
}

}  // namespace physicstest

namespace physicstest {

// A pair that stands still is not worked out again each step; it stays until either side, or a
// parent of one, moves it out. Out just past the box's edge: the bounding boxes still overlap, so
// only the shapes tell.
TEST_F(TriggerTest, AStillPairStaysUntilEitherSideMovesOut) {
    struct Case {
        const char* name;
        void (*out)(TriggerTest&);
    };
    const Case cases[] = {
        {"the trigger moves", [](TriggerTest& t) { t.zone->transform()->SetPosition({1.6f, 1.35f, 0}); }},
        {"the body moves", [](TriggerTest& t) { t.ball->transform()->SetPosition({1.42f, 1.32f, 0}); }},
        {"the trigger's parent moves", [](TriggerTest& t) { t.zone->transform()->parent()->SetPosition({1.6f, 1.35f, 0}); }},
    };
    GameObject* holder = GameObject::Create("Holder");
    zone->transform()->SetParent(holder->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->transform()->SetPosition({0, 0, 0});
        zone->transform()->SetLocalPosition({0, 0, 0});
        MoveBall({0.2f, 0, 0});
        Fixed();
        Clear();
        Fixed(3);
        c.out(*this);
        Fixed(2);
        EXPECT_EQ(zoneLog, (std::vector<std::string>{"Stay:Ball", "Stay:Ball", "Stay:Ball", "Exit:Ball"}));
        EXPECT_EQ(ballLog, (std::vector<std::string>{"Stay:Zone", "Stay:Zone", "Stay:Zone", "Exit:Zone"}));
    }
}

}  // namespace physicstest

namespace physicstest {

// A trigger pair's broadphase boxes meet well before the shapes do (objects that make no contact
// get a wide box): enter and exit still follow the shapes, step by step.
TEST_F(TriggerTest, EnterAndExitFollowTheShapesNotTheirBoxes) {
    // The zone spans x <= 1 and the ball's radius is 0.5: they touch below x = 1.5.
    std::vector<float> xs;
    for (int i = 0; i <= 8; ++i) xs.push_back(2.15f - 0.1f * static_cast<float>(i));
    for (int i = 7; i >= 0; --i) xs.push_back(2.15f - 0.1f * static_cast<float>(i));
    Clear();
    std::vector<std::string> seen;
    for (float x : xs) {
        MoveBall({x, 0, 0});
        for (const std::string& e : zoneLog)
            if (e != "Stay:Ball") seen.push_back(e + "@" + std::to_string(static_cast<int>(std::lround(x * 100))));
        zoneLog.clear();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Enter:Ball@145", "Exit:Ball@155"}));
}

}  // namespace physicstest
