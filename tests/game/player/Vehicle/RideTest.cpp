// The hub's pet and vehicle operations and the ridden vehicle's moves, at 60 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "tests/game/player/Vehicle/RideFixture.h"

namespace ridetest {
namespace {

using Tarnwick::PetVehicleProfile;

// Skips null entries and inactive pets, so a pet returned to the pool no longer counts even if the
// list still holds it.
int Followers(Tarnwick::GameController* hub) {
    return static_cast<int>(std::count_if(hub->petControllers.begin(), hub->petControllers.end(),
                                          [](const auto& p) { return p && p->gameObject()->activeSelf(); }));
}

TEST_F(RideTest, PetEquipChecksTheLimitBeforeTheDuplicateAndChangesNothingWhenRefused) {
    Step();
    hub->EquipPet(PetType::Puppy, nullptr, false);
    ASSERT_EQ(Followers(hub), 1);
    EXPECT_FLOAT_EQ(elements->_attackBonus_Pet, 1);
    EXPECT_FLOAT_EQ(elements->_hpBonus_Pet, 5);
    EXPECT_EQ(hub->petControllers[0]->owner.get(), player->transform());

    struct Case {
        const char* name;
        PetType type;
        const char* banner;
    };
    // With one pet worn the limit is not reached, so the duplicate message is the one that
    // appears. Once three are worn, the same pet gets the limit message instead.
    hub->EquipPet(PetType::Puppy, nullptr, false);
    EXPECT_EQ(banner(), "You already equipped this pet");
    EXPECT_EQ(saved().petEquiped, (std::vector<std::int32_t>{1}));
    hub->EquipPet(PetType::Kitten, nullptr, false);
    hub->EquipPet(PetType::Bunny, nullptr, false);
    const Case refused[] = {
        {"a fourth pet", PetType::Fox_Cub, "Only 3 pets can be equipped at the same time"},
        {"a fourth that is also a duplicate", PetType::Puppy, "Only 3 pets can be equipped at the same time"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // Both cases expect the same text, so without clearing it the second would pass on the
        // first one's message.
        warning->warningText->SetText("");
        hub->EquipPet(c.type, nullptr, false);
        EXPECT_EQ(banner(), c.banner);
        EXPECT_EQ(saved().petEquiped, (std::vector<std::int32_t>{1, 2, 3}));
        EXPECT_EQ(Followers(hub), 3);
        // Stays at 6: neither the fourth pet's 4 nor a second helping of the first one's 1 may be
        // added by a refused request.
        EXPECT_FLOAT_EQ(elements->_attackBonus_Pet, 1 + 2 + 3);
    }
}

TEST_F(RideTest, AStartUpEquipAppendsNothingUnequipTakesBackAndAPoolMissSpawnsNothing) {
    Step();
    // The saved list already names the pet, as at start-up. The true passed below says so, and a
    // second entry must not appear.
    saved().petEquiped = {2};
    hub->EquipPet(PetType::Kitten, nullptr, true);
    EXPECT_EQ(saved().petEquiped, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Followers(hub), 1);
    hub->EquipPet(PetType::Kitten, nullptr, true);
    EXPECT_EQ(Followers(hub), 1) << "one follower per kind";
    EXPECT_FLOAT_EQ(elements->_attackBonus_Pet, 4) << "the bonuses are applied every time";

    // Takes back one application only: the two equips gave 2 + 2 = 4, so 2 remains although the
    // follower and the saved entry are gone.
    hub->UnequipPet(PetType::Kitten, nullptr);
    EXPECT_EQ(Followers(hub), 0);
    EXPECT_TRUE(saved().petEquiped.empty());
    EXPECT_FLOAT_EQ(elements->_attackBonus_Pet, 2);

    hub->EquipPet(PetType::Owl, nullptr, false);  // no template
    EXPECT_TRUE(hub->petControllers.empty());
}

TEST_F(RideTest, UnlockAppendsOnce) {
    hub->UnlockPet(PetType::Puppy, nullptr);
    hub->UnlockPet(PetType::Puppy, nullptr);
    hub->UnlockVehicle(VehicleType::Tiger, nullptr);
    hub->UnlockVehicle(VehicleType::Tiger, nullptr);
    EXPECT_EQ(saved().petUnlocked, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(saved().vehicleUnlocked, (std::vector<std::int32_t>{5}));
}

TEST_F(RideTest, MountingBWhileRidingAReplacesTheRideAndSmokesOnceAfterTheSeat) {
    Step();
    hub->GetVehicle(VehicleType::FlyingCarpet, nullptr);
    VehicleController* a = hub->_vehicleController.get();
    ASSERT_TRUE(a);
    EXPECT_EQ(saved().vehicleEquip, VehicleType::FlyingCarpet);
    EXPECT_FLOAT_EQ(elements->_attackBonus_Vehicle, 2);
    EXPECT_EQ(action->_IdleId, 3);
    // Lets the first mount run for a few frames before the smoke count is taken, so only the
    // second mount's effect is measured.
    Step(3);

    const std::size_t before = smokes();
    hub->GetVehicle(VehicleType::Tiger, nullptr);
    VehicleController* b = hub->_vehicleController.get();
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "A went back to the pool";
    EXPECT_EQ(player->transform()->parent(), b->transform());
    EXPECT_LT(Vector3::Distance(player->transform()->position(), b->_playerPos->position()), 1e-4f);
    EXPECT_EQ(player->transform()->localRotation(), engine::Quaternion::identity());
    EXPECT_FLOAT_EQ(elements->_attackBonus_Vehicle, 5);
    EXPECT_FLOAT_EQ(elements->_hpBonus_Vehicle, 50);
    EXPECT_EQ(action->_IdleId, 4);
    EXPECT_EQ(follow->target.get(), b->_lookAtPoint.get());
    ASSERT_EQ(smokes(), before + 1);
    // A smoke spawned before the vehicle and rider were in place would lie elsewhere; the tight
    // tolerance accepts only one made at the final seat.
    int atSeat = 0;
    for (auto* e : engine::FindObjectsOfType<Tarnwick::Effect>())
        atSeat += Vector3::Distance(e->transform()->position(), b->_playerPos->position()) < 1e-4f;
    EXPECT_EQ(atSeat, 1) << "the smoke comes after the seat";
    // Changing rides starts two camera changes, back to 10 for the dismount and to 9 for the new
    // mount. After this time the value must rest on 9, so the earlier one may not still be running
    // or finish last.
    RunFor(0.45);
    EXPECT_FLOAT_EQ(cameraCollider->dis_max, 9) << "the dismount's change to 10 was replaced";
    EXPECT_FLOAT_EQ(b->currentSpeed, 4 + player->playerCurrentSpeed());

    hub->EquipSkin(CharacterType::Ninja);
    EXPECT_EQ(action->_IdleId, 4) << "a new outfit keeps the rider pose";
    EXPECT_EQ(action->_MoveId, 4);

    // The old ride is given up before the missing template is noticed, so the player ends on foot,
    // with no saved vehicle and no extra smoke.
    hub->GetVehicle(VehicleType::CandyCar, nullptr);  // no template: nothing to ride
    EXPECT_EQ(saved().vehicleEquip, VehicleType::None);
    EXPECT_FALSE(hub->_vehicleController);
    EXPECT_EQ(smokes(), before + 1);
}

TEST_F(RideTest, UnequippingTheRideReturnsTheCameraAndClearsBothBonuses) {
    Step();
    hub->GetVehicle(VehicleType::Tiger, nullptr);
    // Lets the mount's camera change finish, so the return to 10 starts from the riding distance
    // and is not satisfied by the starting value.
    RunFor(0.5);
    hub->ExitVehicle(true);
    RunFor(0.45);
    EXPECT_FLOAT_EQ(cameraCollider->dis_max, 10);
    EXPECT_FLOAT_EQ(elements->_attackBonus_Vehicle, 0);
    EXPECT_FLOAT_EQ(elements->_hpBonus_Vehicle, 0);
    EXPECT_EQ(action->_IdleId, 0);
    EXPECT_EQ(saved().vehicleEquip, VehicleType::None);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_EQ(follow->target.get(), look);
    EXPECT_EQ(Count(VehicleType::Tiger), 0);
}

// Mounts the tiger and hands it over at rest on the ground, since a jump is only taken when
// grounded.
class VehicleMoveTest : public RideTest {
protected:
    VehicleController* Mount() {
        Step();
        hub->GetVehicle(VehicleType::Tiger, nullptr);
        VehicleController* v = hub->_vehicleController.get();
        Step(20);  // settle on the ground
        return v;
    }
};

TEST_F(VehicleMoveTest, JumpLiftsNextFrameAndAPressInTheAirIsDropped) {
    VehicleController* v = Mount();
    ASSERT_TRUE(v && v->Grounded);
    v->OnJump();
    Step();
    // The take-off speed for height 3 under gravity 15 is sqrt(90), about 9.487. One frame of
    // gravity, 15 / 60 = 0.25, is already gone when it is read, which leaves about 9.237.
    EXPECT_NEAR(v->_verticalVelocity, std::sqrt(3.0f * 2 * 15) - 15.0f / 60, 1e-3f);
    Step(5);
    ASSERT_FALSE(v->Grounded);
    const float rising = v->_verticalVelocity;
    // The press has to be cleared and not kept for the landing. The speed loses just the usual
    // 0.25, so no second jump was added in the air.
    v->OnJump();
    Step();
    EXPECT_FALSE(v->_input->jump);
    EXPECT_NEAR(v->_verticalVelocity, rising - 15.0f / 60, 1e-3f);
}

TEST_F(VehicleMoveTest, ReleasingGlidesDownByTheChangeRateToExactlyZero) {
    VehicleController* v = Mount();
    v->_input->move = Vector2(0, 0);
    v->_speed = 10;
    Step();
    // One frame takes a sixth off, 10 - 10 / 6 = 8.3333, and the stored speed is held to three
    // decimals. That rounding also matters for the next check: a purely proportional fall would
    // only creep towards zero.
    EXPECT_FLOAT_EQ(v->_speed, 8.333f);
    EXPECT_GE(StepUntil([&] { return v->_speed == 0.0f; }, 300), 0);
}

TEST_F(VehicleMoveTest, WithAGunItFacesTheCameraAndStrafes) {
    VehicleController* v = Mount();
    player->holdingGun = true;
    // Turned to the side on purpose. Moving along +x would also fit a vehicle driving straight
    // ahead at this yaw, so it is the yaw returning to about 0 that proves it strafes.
    v->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    const Vector3 start = v->transform()->position();
    v->_input->move = Vector2(1, 0);
    Step(60);
    const Vector3 moved = v->transform()->position() - start;
    EXPECT_GT(moved.x, 3);
    EXPECT_NEAR(moved.z, 0, 0.05f);
    EXPECT_NEAR(std::fmod(v->transform()->eulerAngles().y + 360.0f, 360.0f), 0, 1.0f);
}

TEST_F(VehicleMoveTest, ASpeedBuffMidRideRaisesTheRiddenSpeed) {
    VehicleController* v = Mount();
    const float before = v->currentSpeed;
    player->ApplySpeedBuff_PureBuff(true);
    // The ridden speed is the vehicle's 4 plus the player's speed, so it has to be worked out
    // again once the buff has changed the latter.
    hub->UpdateVehicleSpeed();  // as the buff's start does
    EXPECT_GT(player->playerCurrentSpeed(), 8.0f);
    EXPECT_FLOAT_EQ(v->currentSpeed, 4 + player->playerCurrentSpeed());
    EXPECT_GT(v->currentSpeed, before);
}

TEST_F(VehicleMoveTest, KnockbackCarriesTenUnitsInFourTenthsAndASecondHitOnlyMarks) {
    VehicleController* v = Mount();
    GameObject* attacker = GameObject::Create("Attacker");
    const Vector3 start = v->transform()->position();
    // The push points away from the attacker. With the height left out the direction is (1, 0, 0),
    // so the vehicle must end 10 further along x and no lower.
    attacker->transform()->SetPosition(start + Vector3(-1, 3, 0));  // height is ignored
    v->TakeDamage(attacker->transform());
    EXPECT_TRUE(v->IsHit);
    Step(6);
    // Cleared by hand after a tenth of a second, so the true below can only come from the second
    // hit. That hit must not start another push, which would carry the vehicle past 10.
    v->IsHit = false;
    v->TakeDamage(attacker->transform());
    EXPECT_TRUE(v->IsHit);
    RunFor(0.4);
    EXPECT_FALSE(v->IsHit);
    EXPECT_FALSE(v->isBeingKnockedBack);
    EXPECT_LT(Vector3::Distance(v->transform()->position(), start + Vector3(10, 0, 0)), 1e-3f);

    v->TakeDamage(nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "No attacker provided for TakeDamage."));
}

TEST_F(VehicleMoveTest, AKnockbackCutShortByADismountDoesNotFreezeTheNextRide) {
    VehicleController* v = Mount();
    GameObject* attacker = GameObject::Create("Attacker");
    attacker->transform()->SetPosition(v->transform()->position() + Vector3(0, 0, -1));
    v->TakeDamage(attacker->transform());
    // Three frames are 0.05 s of a 0.4 s push, so the dismount falls in the middle of it, with
    // both flags still set.
    Step(3);
    hub->ExitVehicle(true);
    hub->GetVehicle(VehicleType::Tiger, nullptr);
    // The rest only means something on the same instance; a fresh one would have clear flags
    // anyway.
    ASSERT_EQ(hub->_vehicleController.get(), v) << "the pooled instance again";
    EXPECT_FALSE(v->IsHit);
    EXPECT_FALSE(v->isBeingKnockedBack);
    const Vector3 start = v->transform()->position();
    v->_input->move = Vector2(0, 1);
    Step(30);
    // Clear flags are not enough, so half a second of input must really move the vehicle.
    EXPECT_GT(Vector3::Distance(v->transform()->position(), start), 1.0f);
}

}  // namespace
}  // namespace ridetest
