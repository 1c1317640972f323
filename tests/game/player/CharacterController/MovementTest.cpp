/*
 * Checks how the controller turns stick and jump requests into motion, and which states hold it
 * still. A test sets the input or a flag, steps frames of a sixtieth of a second and compares
 * position, speed and flags. Waiting is done by frame count or until a condition holds, since
 * speed blends toward its target and a jump rises only after a delay. The last tests cover work
 * tied to the controller's frame, such as restoring pets and the vehicle or switching the snow,
 * and a simpler mover without gravity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "tests/game/player/CharacterController/ControllerFixture.h"

namespace controllertest {
namespace {

// About 9.49, the vertical speed expected on the first rising frame.
const float kTakeOff = std::sqrt(90.0f);

// The second pass runs at time scale 0, where scaled time stands still, so the take-off can only
// come if the delay is counted in unscaled time.
TEST_F(ControllerTest, JumpTakesOffAfterARealTimeDelayAlsoWhilePaused) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Step(5);
        ASSERT_TRUE(player->Grounded);
        engine::Time::SetTimeScale(scale);
        const double pressed = engine::Time::unscaledTimeAsDouble();
        player->OnJump();
        Step();
        EXPECT_FALSE(input->jump) << "the request is consumed";
        EXPECT_TRUE(action->_IsJump);
        // Up to the delay the capsule stays pressed to the ground.
        const int frames = StepUntil([&] { return player->_verticalVelocity > 0; });
        ASSERT_GT(frames, 0);
        const double waited = engine::Time::unscaledTimeAsDouble() - pressed;
        // The delay can end only on a frame boundary, so the wait may exceed 0.16 by a frame. The
        // bound of one and a half frames, 0.185 seconds in all, leaves room for that but not for a
        // second frame.
        EXPECT_GE(waited, 0.16 - 1e-6);
        EXPECT_LT(waited, 0.16 + 1.5 / 60.0);
        EXPECT_FLOAT_EQ(player->_verticalVelocity, kTakeOff);
        // Only the delay ignores the time scale; the flight needs time to run again.
        engine::Time::SetTimeScale(1);
        // Up and down again; the landing clears the jump flag.
        EXPECT_GT(StepUntil([&] { return Position().y > 1.0f; }), 0);
        // Height is awaited first, so the flag seen clearing here is cleared by the landing and
        // not before the rise.
        EXPECT_GT(StepUntil([&] { return !action->_IsJump; }), 0);
        EXPECT_TRUE(player->Grounded);
        EXPECT_NEAR(Position().y, 0.0f, 0.1f);
    }
}

// A request made in the air must be consumed at once. If it were kept, the player would jump by
// itself on landing.
TEST_F(ControllerTest, AJumpPressedInTheAirIsDropped) {
    player->transform()->SetPosition(Vector3(0, 6, 0));
    Step();
    ASSERT_FALSE(player->Grounded);
    player->OnJump();
    Step();
    EXPECT_FALSE(input->jump);
    EXPECT_GT(StepUntil([&] { return player->Grounded; }), 0) << "a 6 m drop lands";
    // Thirty frames are half a second, well beyond the 0.16 second delay, so a remembered request
    // would have taken off by now.
    StepUntil([] { return false; }, 30);
    EXPECT_LE(player->_verticalVelocity, 0.0f) << "no take-off after the landing";
    EXPECT_FALSE(action->_IsJump);
}

TEST_F(ControllerTest, TheProbeNeverFindsTheOwnCapsule) {
    // In the air the probe's sphere sits inside the capsule: only the player's own layer, outside
    // the ground mask, keeps it from counting as ground.
    struct Case {
        int layer;
        bool grounded;
    };
    // The second case shows the reverse: on layer 0, which the mask includes, the capsule at
    // height 2 counts as its own ground.
    for (Case c : {Case{Tarnwick::pThirdPersonController::kPlayerLayer, false}, Case{0, true}}) {
        SCOPED_TRACE(c.layer);
        player->gameObject()->SetLayer(c.layer);
        player->transform()->SetPosition(Vector3(0, 2, 0));
        // The falling speed left by the previous pass would otherwise carry into this one.
        player->_verticalVelocity = 0;
        Step();
        EXPECT_EQ(player->Grounded, c.grounded);
    }
}

TEST_F(ControllerTest, ATwoMetreDropLands) {
    player->transform()->SetPosition(Vector3(3, 2, 3));
    Step();
    EXPECT_FALSE(player->Grounded);
    ASSERT_GT(StepUntil([&] { return player->Grounded; }, 120), 0);
    Step(10);
    EXPECT_NEAR(Position().y, 0.0f, 0.1f);
    // On the ground the vertical speed is held at -2 instead of building up, and one frame of
    // gravity is added after that. The small downward push keeps the capsule in contact.
    EXPECT_FLOAT_EQ(player->_verticalVelocity, -2.0f + player->_PlayerConfig.Gravity / 60.0f);
}

// The pure buff raises 8 to 24, and the booster adds another 8 on top, giving 32, rather than
// multiplying the buffed speed.
TEST_F(ControllerTest, SpeedsFollowTheBonusesAndTheStickTurnsByTheCamera) {
    struct Case {
        bool buff, booster;
        float speed;
    };
    rig->MainCamera_->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    for (Case c : {Case{false, false, 8}, Case{true, false, 24}, Case{true, true, 32}}) {
        SCOPED_TRACE(c.speed);
        player->ApplySpeedBuff_PureBuff(c.buff);
        player->ApplySpeedBuff_Booster(c.booster);
        input->move = engine::Vector2(0, 1);
        // Four seconds let the blend arrive, so the speed can be compared with the target exactly.
        Step(240);
        EXPECT_FLOAT_EQ(player->_speed, c.speed);
        EXPECT_FLOAT_EQ(player->playerCurrentSpeed(), c.speed);
        EXPECT_TRUE(action->_IsMove);
        // Stick forward walks along the camera's heading (+x at yaw 90).
        const Vector3 before = Position();
        Step();
        // One frame covers speed / 60: about 0.13 at 8 and 0.53 at 32.
        EXPECT_NEAR(Position().x - before.x, c.speed / 60.0f, 0.01f);
        EXPECT_NEAR(Position().z - before.z, 0.0f, 0.01f);
        EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 0.5f);
    }
}

// After the release the move flag drops at once, while the speed fades over further frames along
// the last heading. It has to end at exactly 0, or the player would creep on for ever.
TEST_F(ControllerTest, ReleasingTheStickGlidesAlongTheLastHeadingToExactlyZero) {
    input->move = engine::Vector2(1, 0);  // right: yaw 90
    Step(120);
    input->move = engine::Vector2::zero();
    Step();
    EXPECT_FALSE(action->_IsMove);
    EXPECT_GT(player->_speed, 0.0f);
    Vector3 before = Position();
    Step();
    EXPECT_GT(Position().x, before.x) << "still gliding to the right";
    // Three-decimal rounding would hold the blend at 0.002 for good at 60 frames a second.
    ASSERT_GT(StepUntil([&] { return player->_speed == 0.0f; }, 300), 0);
    before = Position();
    Step(10);
    EXPECT_FLOAT_EQ(Position().x, before.x);
}

// The cut-off is on the squared length and lies between 1e-12, which is ignored, and 1e-8, which
// counts as input.
TEST_F(ControllerTest, ATinyDeflectionIsNoInput) {
    player->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    // The remembered target has to match the rotation set above, or a turn toward the old target
    // could be mistaken for a reaction to the stick.
    player->_targetRotation = 30;
    input->move = engine::Vector2(1e-6f, 0);  // squared length 1e-12
    Step(30);
    EXPECT_FALSE(action->_IsMove);
    EXPECT_FLOAT_EQ(player->_speed, 0.0f);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 30.0f, 1e-3f) << "no turning";
    input->move = engine::Vector2(1e-4f, 0);  // squared length 1e-8: input
    Step();
    EXPECT_TRUE(action->_IsMove);
}

// Holding a gun separates heading from facing: the body keeps the camera's yaw of 0 while the
// motion goes toward -z. Without the gun the body would turn to where it walks.
TEST_F(ControllerTest, WithAGunTheStickBackwardWalksBackFacingTheCamera) {
    player->holdingGun = true;
    input->move = engine::Vector2(0, -1);
    const Vector3 start = Position();
    Step(120);
    EXPECT_LT(Position().z, start.z - 5.0f) << "backward, away from where the camera looks";
    EXPECT_NEAR(Position().x, start.x, 0.01f);
    // The difference is wrapped, so a yaw of 359.9 counts as 0.1 away from 0 and not as 359.9.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(player->transform()->eulerAngles().y, 0.0f), 0.0f, 0.5f);
    EXPECT_TRUE(action->_IsMove);
}

TEST_F(ControllerTest, ADeadStunnedOrRidingPlayerIsNotMoved) {
    input->move = engine::Vector2(0, 1);
    auto* vehicle = GameObject::Create("Vehicle")->AddComponent<Tarnwick::VehicleController>();
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        // Each pass sets all three conditions, so exactly one holds at a time and each has to stop
        // the player alone.
        action->_IsDie = which == 0;
        action->_IsStunned = which == 1;
        hub->_vehicleController = which == 2 ? vehicle : nullptr;
        const Vector3 before = Position();
        Step(30);
        EXPECT_EQ(Position(), before);
    }
}

}  // namespace
}  // namespace controllertest

namespace controllertest {
namespace {

// Counts the calls without running the base versions, so no pet or vehicle is really restored.
struct RecordingBag : BagInventoryPanel {
    void CheckEquippedPetStartup() override { ++petStartupCalls; }
    void CheckEquippedVehicleStartup() override { ++vehicleStartupCalls; }
    int petStartupCalls = 0;
    int vehicleStartupCalls = 0;
};

// The first ground probe restores pets at once and the vehicle a second later, each a single time.
// A pet relocation asked for during a death has to wait, because the probe does not run while the
// player is dead.
TEST_F(ControllerTest, TheFirstProbeRestoresPetsAndTheVehicleAndADeathMovesPetsOnlyAfterwards) {
    auto* bag = GameObject::Create("Bag")->AddComponent<RecordingBag>();
    ui->bagPanel = bag;
    Step();
    EXPECT_EQ(bag->petStartupCalls, 1);
    EXPECT_EQ(bag->vehicleStartupCalls, 0) << "the vehicle waits a second";
    RunFor(1.1);
    EXPECT_EQ(bag->petStartupCalls, 1);
    EXPECT_EQ(bag->vehicleStartupCalls, 1);

    action->_IsDie = true;
    player->allowPetRelocation = true;  // the campfire asks for it at the death
    // The request survives these ten frames untouched; the first living frame carries it out once
    // and clears it.
    Step(10);
    EXPECT_EQ(hub->relocateAllPetsCalls, 0) << "no probe while dead";
    action->_IsDie = false;
    Step();
    EXPECT_EQ(hub->relocateAllPetsCalls, 1);
    EXPECT_FALSE(player->allowPetRelocation);
}

// The controller compares the event with the state it last wanted, not with the object's real
// state. It therefore acts on a change alone and leaves the snow as others set it in between.
TEST_F(ControllerTest, SnowFollowsTheEventAndIsOnlySwitchedOnAChange) {
    Step();  // the hub's start-up clears the event
    GameObject* snow = GameObject::Create("Snow", player->transform());
    player->Snowvy = snow;
    player->SetInfo();
    EXPECT_FALSE(snow->activeSelf());
    hub->isNoelEvent = true;
    Step();
    EXPECT_TRUE(snow->activeSelf());
    snow->SetActive(false);  // someone else switched it off: no change of wanted state, left alone
    Step();
    EXPECT_FALSE(snow->activeSelf());
    hub->isNoelEvent = false;
    Step();
    // The snow is already off at this point, so its own state would prove nothing; the remembered
    // state shows that the change was noticed.
    EXPECT_FALSE(player->_lastState);
}

// Starts 3 above the ground and must still be at exactly 3 after four seconds, which shows that
// this mover applies no gravity at all.
TEST_F(ControllerTest, TheAlternateMoverGlidesAtExactlyMoveSpeedAndNeverFalls) {
    GameObject* go = GameObject::Create("Mover");
    go->transform()->SetPosition(Vector3(20, 3, 0));
    auto* m = go->AddComponent<engine::CharacterController>();
    m->SetCenter(Vector3(0, 0.9f, 0));
    auto* in = go->AddComponent<engine::MovementInputs>();
    auto* alt = go->AddComponent<Tarnwick::pThirdPersonMove>();
    alt->_PlayerConfig.MoveSpeed = 5;
    in->move = engine::Vector2(0, 1);
    Step(240);
    EXPECT_FLOAT_EQ(alt->_speed, 5.0f);
    const Vector3 before = go->transform()->position();
    Step();
    EXPECT_NEAR(go->transform()->position().z - before.z, 5.0f / 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 3.0f) << "no gravity";
    // Without its input holder it moves nothing and does not fail.
    alt->_input = nullptr;
    const Vector3 stopped = go->transform()->position();
    Step(5);
    EXPECT_EQ(go->transform()->position(), stopped);
}

}  // namespace
}  // namespace controllertest
