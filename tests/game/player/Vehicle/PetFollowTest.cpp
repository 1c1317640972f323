// Pets on a built mesh: wandering within reach, running beyond it, and being placed on the mesh.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSourceGeometry.h"
#include "tests/game/player/Vehicle/RideFixture.h"

namespace ridetest {
namespace {

// Adds a walkable floor and a bare owner transform to the ride scene, so a test can place the
// owner at an exact distance without moving the player.
class PetFollowTest : public RideTest {
protected:
    PetFollowTest() {
        GameObject* floor = GameObject::Create("Walkable");
        // The box is 0.2 high and centred at -0.1, which puts its top at y = 0. At 120 across it
        // reaches 60 from the origin each way, so x = 30 is on the mesh and x = 300 is far off it.
        floor->transform()->SetPosition(Vector3(0, -0.1f, 0));
        floor->AddComponent<engine::NavMeshSourceGeometry>()->SetBox(Vector3::zero(), Vector3(120, 0.2f, 120));
        // Has to follow the floor's geometry component, as the build works from what the scene
        // holds at that moment, and precede the pets, which need a mesh to stand on.
        EXPECT_TRUE(engine::NavMesh::Build({}));
        owner = GameObject::Create("Owner")->transform();
    }
    // The object stays inactive until its position, agent and owner are set, so the pet becomes
    // active with all of them in place.
    PetController* Pet(const Vector3& at) {
        GameObject* go = GameObject::Create("Pet");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::NavMeshAgent>();
        auto* pet = go->AddComponent<PetController>();
        pet->owner = owner;
        go->SetActive(true);
        return pet;
    }
    engine::Transform* owner = nullptr;
};

TEST_F(PetFollowTest, WithinFourItWandersBeyondItRunsToTheOwner) {
    Step();
    struct Case {
        float distance;
        bool wanders;
    };
    // The limit itself belongs to wandering: exactly 4 still picks a point, 4.01 already runs.
    for (const Case c : {Case{4.0f, true}, Case{4.01f, false}}) {
        SCOPED_TRACE(c.distance);
        PetController* pet = Pet(Vector3(c.distance, 0, 0));
        ASSERT_TRUE(pet->agent->isOnNavMesh());
        const Vector3 at = pet->transform()->position();
        // Measured from where the pet really stands and at its height, so the gap is the case's
        // distance even if the agent was shifted when placed on the mesh.
        owner->SetPosition(Vector3(at.x - c.distance, at.y, at.z));
        pet->PetMove();
        EXPECT_EQ(pet->isNewTarget, c.wanders);
        const Vector3 wanted = c.wanders ? pet->newTarget : owner->position();
        // The agent may move a destination slightly to fit the mesh, hence a tolerance and not
        // equality.
        EXPECT_LT(Vector3::Distance(pet->agent->destination(), wanted), 0.3f);
        pet->gameObject()->SetActive(false);
    }
}

TEST_F(PetFollowTest, WanderPointsStayInTheSquareAtThePetsHeightAndRenewOnArrival) {
    Step();
    PetController* pet = Pet(Vector3(1, 0, 0));
    owner->SetPosition(Vector3(0, pet->transform()->position().y, 0));
    // A fixed seed makes the 300 picks repeatable. Clearing the flag each time forces a new point,
    // and no frame runs, so the pet stays at x = 1. A square centred on the pet would reach x = 6
    // and break the bound of 5.
    engine::Random::InitState(7);
    float widest = 0;
    for (int i = 0; i < 300; ++i) {
        pet->isNewTarget = false;
        pet->PetMove();
        const Vector3 p = pet->newTarget;
        ASSERT_LE(std::abs(p.x), 5.0f);
        ASSERT_LE(std::abs(p.z), 5.0f);
        ASSERT_EQ(p.y, pet->transform()->position().y);
        widest = std::max({widest, std::abs(p.x), std::abs(p.z)});
    }
    // Guards against a range that is too small, which the upper bounds alone would accept. With
    // evenly spread picks about 2% of the 600 coordinates lie beyond 4.9, so around 12 are
    // expected.
    EXPECT_GT(widest, 4.9f);

    // A gap of 0.3 counts as arrived. The first call only clears the flag and the next one picks,
    // so renewal takes two calls.
    pet->newTarget = pet->transform()->position() + Vector3(0.3f, 0, 0);
    pet->isNewTarget = true;
    pet->PetMove();
    EXPECT_FALSE(pet->isNewTarget) << "reached: the next frame picks a new point";
    pet->PetMove();
    EXPECT_TRUE(pet->isNewTarget);
}

TEST_F(PetFollowTest, OffTheMeshItStaysAndWarnsEveryFrame) {
    Step();
    PetController* pet = Pet(Vector3(300, 0, 0));
    owner->SetPosition(Vector3(0, 0, 0));
    const Vector3 at = pet->transform()->position();
    // Counted from here because the set-up may already have logged warnings; ten frames must then
    // add at least ten.
    const int before = logs.Count(engine::LogType::Warning);
    Step(10);
    EXPECT_EQ(pet->transform()->position(), at);
    EXPECT_GE(logs.Count(engine::LogType::Warning) - before, 10);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "Agent không nằm trên NavMesh!"));
}

TEST_F(PetFollowTest, EquippedPetsCatchUpAndARelocationPutsThemAtTheRideOnTheMesh) {
    Step(5);
    hub->EquipPet(PetType::Puppy, nullptr, false);
    hub->EquipPet(PetType::Kitten, nullptr, false);
    ASSERT_EQ(hub->petControllers.size(), 2u);
    for (const auto& p : hub->petControllers) EXPECT_TRUE(p->agent->isOnNavMesh());

    // The owner walks off 30 m: the pets run after it.
    player->transform()->SetPosition(Vector3(30, player->transform()->position().y, 0));
    // At the template's speed of 14 four seconds cover 56 m, enough for the 30. The bound of 8
    // leaves room for a pet that has already begun to wander, as a corner of the square lies about
    // 7.07 from its middle.
    RunFor(4);
    for (const auto& p : hub->petControllers)
        EXPECT_LT(Vector3::Distance(p->transform()->position(), player->transform()->position()), 8.0f);

    // Riding, a death's relocation puts them where the vehicle stands, on the mesh, though the
    // seated owner is out of the agents' reach.
    hub->GetVehicle(VehicleType::Tiger, nullptr);
    VehicleController* v = hub->_vehicleController.get();
    ASSERT_TRUE(v);
    // Moved after mounting, so the pets must go to where the vehicle is now, not to where it was
    // mounted.
    v->transform()->SetPosition(Vector3(-20, 0, 10));
    // Only raises a flag on the vehicle; the next frame moves the pets and lowers it again.
    hub->AllowPetRelocation();
    EXPECT_TRUE(v->allowPetRelocation);
    Step();
    EXPECT_FALSE(v->allowPetRelocation);
    for (const auto& p : hub->petControllers) {
        EXPECT_LT(Vector3::Distance(p->transform()->position(), v->transform()->position()), 1.0f);
        EXPECT_TRUE(p->agent->isOnNavMesh());
    }
}

}  // namespace
}  // namespace ridetest
