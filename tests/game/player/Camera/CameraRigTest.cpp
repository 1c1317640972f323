/*
 * Builds the camera rig by hand and steps it frame by frame to check obstacle distance, drag
 * rotation, touch tracking, field of view, the swing to the shop camera and back, and shakes. The
 * fixture wires the components to each other, to the player and to the UI, and tests usually step
 * a few frames first so that the follow has settled before a pose is recorded. Several tests set
 * the time scale to 0 to show that an effect runs on real time, and put it back to 1 because the
 * scale is global. The last test uses the same fixture for two cameras that stand apart from the
 * rig.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEventData.h"
#include "game/player/Camera/TouchField.h"
#include "tests/game/player/CharacterController/ControllerFixture.h"

namespace controllertest {
namespace {

// The rig as the scene builds it: root (hub, follow, collider, shake) -> pivot "po" -> camera.
class CameraRigTest : public ControllerTest {
protected:
    CameraRigTest() {
        // Spans the whole constructor, so the references between the components are wired before
        // the batch closes.
        engine::Lifecycle::Batch batch;
        GameObject* root = GameObject::Create("CameraRig");
        cameraController = root->AddComponent<Tarnwick::CameraController>();
        follow = root->AddComponent<Tarnwick::FollowPlayer>();
        collider = root->AddComponent<Tarnwick::CameraCollider>();
        shake = root->AddComponent<Tarnwick::ShakeCamera>();
        GameObject* po = GameObject::Create("po", root->transform());
        GameObject* cam = GameObject::Create("Main Camera", po->transform());
        // Eight units behind the pivot, the same as dis_max below, so the camera starts at its far
        // limit.
        cam->transform()->SetLocalPosition(Vector3(0, 0, -8));
        cameraController->MainCamera_ = cam->AddComponent<engine::Camera>();
        cameraController->FollowPlayer_ = follow;
        cameraController->CameraCollider_ = collider;
        cameraController->ShakeCamera_ = shake;
        follow->po = po->transform();
        follow->_cameraCollider = collider;
        follow->smooth_speed = 1;
        follow->speedRotate = 10;
        // These two are the pitch limits in degrees that the drag test runs into.
        follow->minY = -20;
        follow->maxY = 60;
        collider->_cam = cam->transform();
        collider->_layerMask = kGroundMask;
        collider->dis_min = 0.5f;
        collider->dis_max = 8;
        hub->CameraController_ = cameraController;

        target = GameObject::Create("LookAt", player->transform());
        target->transform()->SetLocalPosition(Vector3(0, 10, 0));  // above the ground's reach
        player->_lookAtPoint = target->transform();
        follow->SetTarget(target->transform());

        GameObject* shop = GameObject::Create("ShopCamera", player->transform());
        shop->transform()->SetLocalPosition(Vector3(0, 1.5f, 3));
        shopCamera = shop->AddComponent<engine::Camera>();
        // Starts off so that the main camera owns the picture until a swing hands it over.
        shopCamera->SetEnabled(false);
        player->_shopCamera = shopCamera;

        GameObject* pad = GameObject::Create("TouchField");
        field = pad->AddComponent<Tarnwick::TouchField>();
        GameObject* stickObject = GameObject::Create("Move");
        stick = stickObject->AddComponent<engine::Joystick>();
        ui->joystickMove = stick;
        ui->TouchField_ = field;
    }
    // The camera sits at a negative local z behind the pivot, so the distance is the absolute
    // value.
    float Distance() const { return std::abs(collider->_cam->localPosition().z); }
    // Euler angles may be reported from 0 to 360, so a pitch of -20 can read as 340. Anything
    // above 180 is brought back to its negative form.
    float Pitch() const {
        float x = follow->po->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }

    Tarnwick::CameraController* cameraController = nullptr;
    Tarnwick::FollowPlayer* follow = nullptr;
    Tarnwick::CameraCollider* collider = nullptr;
    Tarnwick::ShakeCamera* shake = nullptr;
    GameObject* target = nullptr;
    engine::Camera* shopCamera = nullptr;
    Tarnwick::TouchField* field = nullptr;
    engine::Joystick* stick = nullptr;
};

TEST_F(CameraRigTest, TheCameraClosesHalfTheGapToAnObstacleOrTheFarLimit) {
    Step(40);
    EXPECT_FLOAT_EQ(Distance(), 8.0f) << "nothing behind: dis_max";
    // A wall 3 units behind the target (the camera looks along +z).
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(20, 20, 1));
    wall->transform()->SetPosition(Vector3(0, 10, -3.5f));
    Step(2);  // the world places the wall at its fixed step
    // Read after the wall is in place, as the camera may already have begun to move. The next
    // check is therefore relative to this value and not to 8.
    const float before = Distance();
    Step();
    // The wall is 1 deep and centred at z -3.5, so its near face is 3 units away and the camera
    // settles 0.1 short of it, at 2.9. From a distance of 8, one frame would lead to 8 + (2.9 - 8)
    // * 0.5 = 5.45.
    EXPECT_NEAR(Distance(), before + (2.9f - before) * 0.5f, 0.01f) << "half the gap each frame";
    Step(40);
    EXPECT_NEAR(Distance(), 2.9f, 1e-3f);
    // The player's own layer and items are no obstacles.
    wall->SetLayer(Tarnwick::pThirdPersonController::kPlayerLayer);
    Step(40);
    EXPECT_NEAR(Distance(), 8.0f, 1e-3f);
}

TEST_F(CameraRigTest, ADragTurnsTheRootAndThePitchStaysInsideItsLimits) {
    Step(2);
    field->Pressed = true;  // as a finger holding the pad
    field->fingerId = 99;
    // No finger 99 exists: the pad lets go at once instead of keeping its delta.
    field->TouchDist = engine::Vector2(300, 0);
    Step();
    EXPECT_FALSE(field->Pressed);
    EXPECT_EQ(field->TouchDist, engine::Vector2::zero());

    struct Case {
        float dy;
        float pitch;
    };
    // The limits alternate, so the second and third case must cross the whole range from -20 to 60
    // in a single frame and still stop exactly on the limit.
    for (Case c : {Case{1e5f, 60}, Case{-1e5f, -20}, Case{1e5f, 60}}) {
        SCOPED_TRACE(c.dy);
        field->TouchDist = engine::Vector2(60, c.dy);  // an overshoot in one frame
        const float yaw = cameraController->transform()->eulerAngles().y;
        // Called directly so that exactly this delta is applied, with no frame in between where
        // the pad could replace it.
        follow->LateUpdate();
        EXPECT_FLOAT_EQ(Pitch(), c.pitch);
        // A drag of 60 at speedRotate 10, divided by 60, is a turn of 10 degrees. DeltaAngle keeps
        // the comparison right when the yaw wraps past 360.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(yaw, cameraController->transform()->eulerAngles().y), 60 * 10 / 60.0f,
                    1e-3f);
        EXPECT_NEAR(cameraController->transform()->eulerAngles().x, 0.0f, 1e-3f) << "the root only turns about up";
    }
}

TEST_F(CameraRigTest, TheLookPadTracksTheFirstFingerOnTheRightHalf) {
    Step();
    const float w = static_cast<float>(engine::Screen::width());
    engine::PointerEventData press;
    // An injected touch is followed by a step before the press is sent, so the pad finds the
    // finger in that frame's input.
    engine::InputInjector::TouchBegin(3, engine::Vector2(w * 0.25f, 100));
    Step();
    press.position = engine::Vector2(w * 0.25f, 100);
    field->OnPointerDown(press);
    EXPECT_FALSE(field->Pressed) << "the left half belongs to the stick";
    engine::InputInjector::TouchEnd(3);
    engine::InputInjector::TouchBegin(5, engine::Vector2(w * 0.75f, 300));
    Step();
    // The press sets only a position, so the finger has to be found by distance: an offset of (30,
    // 10) is about 31.6 pixels.
    press.position = engine::Vector2(w * 0.75f + 30, 310);  // within 50 pixels
    field->OnPointerDown(press);
    ASSERT_TRUE(field->Pressed);
    EXPECT_EQ(field->fingerId, 5);
    engine::InputInjector::TouchMove(5, engine::Vector2(w * 0.75f + 12, 290));
    Step();
    // The finger went from (0, 300) to (12, 290) relative to three quarters of the width, a move
    // of (12, -10). The delta comes from the finger's own last position; measured from the press
    // point it would be (-18, 20).
    EXPECT_EQ(field->TouchDist, engine::Vector2(12, 10)) << "y negated";
    engine::InputInjector::TouchEnd(5);
    Step();
    field->OnPointerUp(press);  // as the event system sends it while the touch has ended
    EXPECT_FALSE(field->Pressed);
    EXPECT_EQ(field->fingerId, -1);
    EXPECT_EQ(field->TouchDist, engine::Vector2::zero());
}

TEST_F(CameraRigTest, TheFieldOfViewEndsAtTheLastRequestAlsoWhilePaused) {
    // The same expectations at both scales show that the change runs on unscaled time.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        cameraController->MainCamera_->SetFieldOfView(60);
        cameraController->SmoothChangeFOV(50, 0.25f);
        // Short enough to land inside the 0.25 second change, so the value is strictly between
        // both ends.
        Step(6);
        const float mid = cameraController->MainCamera_->fieldOfView();
        EXPECT_LT(mid, 60.0f);
        EXPECT_GT(mid, 50.0f);
        // The new request must replace the running one. If the change to 50 also ran to its end,
        // the final value could not be relied on to be 60.
        cameraController->SmoothChangeFOV(60, 0.25f);  // put away within the first change
        Step(20);
        EXPECT_FLOAT_EQ(cameraController->MainCamera_->fieldOfView(), 60.0f);
    }
    engine::Time::SetTimeScale(1);
    // Without a camera the request must end in a warning and not in a null access.
    cameraController->MainCamera_ = nullptr;
    cameraController->SmoothChangeFOV(50, 0.25f);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "CameraFOVController: mainCam"));
}

TEST_F(CameraRigTest, TheShopSwingHandsThePictureOverAndTheReturnGivesItBack) {
    Step(5);
    const Vector3 pose = cameraController->transform()->position();
    // Paused like the ad break: the swing out still runs, on real time.
    engine::Time::SetTimeScale(0);
    cameraController->SwitchCameraShop();
    // Twenty frames in two halves: after the first the swing is still under way, after the second
    // it has ended and the views have changed over.
    Step(10);
    EXPECT_TRUE(stick->gameObject()->activeSelf()) << "hidden only at the end of the swing";
    Step(10);
    EXPECT_TRUE(shopCamera->enabled());
    EXPECT_FALSE(cameraController->MainCamera_->enabled());
    EXPECT_FALSE(follow->enabled());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(stick->gameObject()->activeSelf());
    EXPECT_FALSE(field->gameObject()->activeSelf());
    // The rig's root itself travels to the shop camera, so the two pictures match at the moment of
    // the handover.
    EXPECT_NEAR((cameraController->transform()->position() - shopCamera->transform()->position()).magnitude(), 0, 1e-4f);
    engine::Time::SetTimeScale(1);
    cameraController->SwitchThirdPersionCamera();
    Step(25);
    EXPECT_TRUE(cameraController->MainCamera_->enabled());
    EXPECT_FALSE(shopCamera->enabled());
    EXPECT_TRUE(follow->enabled());
    EXPECT_TRUE(stick->gameObject()->activeSelf());
    EXPECT_TRUE(field->gameObject()->activeSelf());
    EXPECT_EQ(hub->setCamDistanceCalls, 1);
    // A looser tolerance than in the shop view, because the follow is on again by now and moves
    // the root itself.
    EXPECT_NEAR((cameraController->transform()->position() - pose).magnitude(), 0, 0.05f);
    // During a cutscene the stick and pad stay hidden.
    ui->cutsceneIsRunning = true;
    // The stick was visible again after the first return. This second round hides it, and the
    // return must leave it hidden while the cutscene flag is set.
    cameraController->SwitchCameraShop();
    Step(25);
    cameraController->SwitchThirdPersionCamera();
    Step(25);
    EXPECT_FALSE(stick->gameObject()->activeSelf());
}

TEST_F(CameraRigTest, AReopenDuringTheReturnLeavesTheFollowOffAndKeepsTheSettledPose) {
    Step(5);
    const Vector3 pose = cameraController->transform()->position();
    cameraController->SwitchCameraShop();
    Step(25);
    cameraController->SwitchThirdPersionCamera();
    Step(8);  // half way back
    cameraController->SwitchCameraShop();
    // Together with the 8 frames before, this is longer than a whole return takes, so a completion
    // still pending from the cut-short one would have switched the follow on by now.
    Step(30);
    EXPECT_FALSE(follow->enabled()) << "the cut-short return does not finish under the shop view";
    EXPECT_TRUE(shopCamera->enabled());
    EXPECT_FALSE(cameraController->MainCamera_->enabled());
    cameraController->SwitchThirdPersionCamera();
    Step(25);
    // Had the reopen saved the position it started from, this would be a point half way along the
    // swing and the rig would come back to the wrong place.
    EXPECT_NEAR((cameraController->ThirdPersonPos_ - pose).magnitude(), 0, 1e-4f)
        << "the pose saved before the first swing";
    EXPECT_TRUE(follow->enabled());
}

TEST_F(CameraRigTest, ASwingWithoutAShopCameraWarnsAndStaysPut) {
    Step(5);
    // Taken away before the swing is asked for. The call must give up before it turns the follow
    // off or moves the root, hence the exact comparison of positions below.
    player->_shopCamera = nullptr;
    const Vector3 pose = cameraController->transform()->position();
    cameraController->SwitchCameraShop();
    Step(25);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "no shop camera"));
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(cameraController->transform()->position(), pose);
}

TEST_F(CameraRigTest, ShakesRestoreTheBaseAndEndOnce) {
    Step(2);
    // The follow also writes the root's position, which would mix with the shake's offset in the
    // comparisons with the base.
    follow->SetEnabled(false);  // hold the root still
    const Vector3 base = cameraController->transform()->localPosition();
    int starts = 0, ends = 0;
    auto start = [&] { ++starts; };
    auto end = [&] { ++ends; };
    // With no duration, start and end both run before the call returns, and no offset is left
    // behind.
    shake->StartShake(0, 0.15f, start, end);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1) << "duration 0 ends at once";
    EXPECT_EQ(cameraController->transform()->localPosition(), base);

    starts = ends = 0;
    shake->StartShake(0.05f, 0.15f, start, end);
    EXPECT_NE(cameraController->transform()->localPosition(), base) << "displaced from the start";
    Step();
    EXPECT_NE(cameraController->transform()->localPosition(), base);
    // Restarts during the first shake. Both starts are counted but only one end, so the replaced
    // shake drops its end callback.
    shake->StartShake(0.05f, 0.15f, start, end);
    Step(10);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(shake->shaking());

    engine::Time::SetTimeScale(0);  // keeps its speed while paused
    // Ten frames at time scale 0 are enough for the 0.05 seconds to pass, so the shake counts real
    // time.
    shake->StartShake(0.05f, 0.15f, start, end);
    Step(10);
    EXPECT_EQ(ends, 2);
    engine::Time::SetTimeScale(1);

    // A long shake, so that the rig is destroyed while it is still running. The later frames give
    // a leftover end callback the chance to fire and raise the count to 3.
    shake->StartShake(1.0f, 0.15f, start, end);
    Step();
    engine::Object::Destroy(cameraController->gameObject());
    Step(70);
    EXPECT_EQ(ends, 2) << "a destroyed rig runs no end";
}

}  // namespace
}  // namespace controllertest

#include "game/player/Camera/CameraFollow.h"
#include "game/player/Camera/FirstPersonCamera.h"

namespace controllertest {
namespace {

// Covers two cameras that work without the rig: one follows a target at an offset and looks at it,
// the other turns with drags on the right half of the screen.
TEST_F(CameraRigTest, TheStandAloneCamerasFollowAndLookWithinTheirLimits) {
    GameObject* a = GameObject::Create("Follow");
    auto* followCam = a->AddComponent<Tarnwick::CameraFollow>();
    GameObject* goal = GameObject::Create("Goal");
    goal->transform()->SetPosition(Vector3(10, 0, 10));
    followCam->target = goal->transform();
    followCam->offset = Vector3(0, 5, -5);
    Step(120);
    // Target (10, 0, 10) plus offset (0, 5, -5) gives (10, 5, 5).
    EXPECT_NEAR((a->transform()->position() - Vector3(10, 5, 5)).magnitude(), 0, 0.01f);
    // Both vectors have length 1, so a dot product above 0.999 means the view is within about 2.6
    // degrees of the goal.
    EXPECT_GT(Vector3::Dot(a->transform()->forward(), (goal->transform()->position() - a->transform()->position()).normalized()),
              0.999f);

    GameObject* b = GameObject::Create("FirstPerson");
    b->transform()->SetLocalRotation(engine::Quaternion::Euler(-10, 90, 0));
    auto* look = b->AddComponent<Tarnwick::FirstPersonCamera>();
    Step();
    // The starting angles come from the object's own rotation, and the pitch is kept signed: -10,
    // not 350.
    EXPECT_NEAR(look->xRotation, -10.0f, 1e-3f);
    const float w = static_cast<float>(engine::Screen::width());
    engine::InputInjector::TouchBegin(1, Vector2(w * 0.25f, 300));  // left half: no drag
    Step();
    engine::InputInjector::TouchMove(1, Vector2(w * 0.25f + 400, 300));
    Step();
    EXPECT_NEAR(look->yRotation, 90.0f, 1e-3f);
    engine::InputInjector::TouchEnd(1);
    // Lets the ended touch leave the input before the next finger goes down.
    Step(2);
    engine::InputInjector::TouchBegin(2, Vector2(w * 0.75f, 300));
    Step();
    // A drag of 1000 by 700 pixels in one frame carries the angles from 90 and -10 to their
    // bounds, 150 and 20, which are then compared exactly.
    engine::InputInjector::TouchMove(2, Vector2(w * 0.75f + 1000, 1000));
    Step();
    EXPECT_FLOAT_EQ(look->yRotation, 150.0f);
    EXPECT_FLOAT_EQ(look->xRotation, 20.0f);
    engine::InputInjector::TouchEnd(2);
    Step();
    EXPECT_FALSE(look->isDragging);
}

}  // namespace
}  // namespace controllertest
