/*
 * Eases the main camera's field of view and swings the camera rig between the third-person view
 * and the player's shop camera. Both jobs run as coroutines with a stored handle, so a new request
 * stops the old one and carries on from the value or pose it left. The swing out stores the
 * third-person pose that the swing back returns to; settled_ and poseSaved_ decide when that pose
 * may be overwritten. The swing out also turns the follow and collision components off, and they
 * come back on at the end of the swing back.
 */
#include "game/player/Camera/CameraController.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace Tarnwick {

void CameraController::SmoothChangeFOV(float targetFOV, float duration) {
    if (!MainCamera_) {
        engine::Debug::LogWarning("CameraFOVController: mainCam chưa được gán!");
        return;
    }
    if (_fovRoutine) StopCoroutine(_fovRoutine);
    _fovRoutine = StartCoroutine(SmoothFOVRoutine(targetFOV, duration));
}

engine::Routine CameraController::SmoothFOVRoutine(float targetFOV, float duration) {
    engine::Ref<engine::Camera> cam = MainCamera_;
    // Without a camera the start equals the target and nothing is written. The Ref is tested again
    // before each write because frames pass in between.
    const float start = cam ? cam->fieldOfView() : targetFOV;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = engine::Mathf::Clamp01(elapsed / duration);
        // Smoothstep, slow at both ends: going from 60 to 40, t = 0.25 gives s = 0.15625 and a
        // field of view of 56.875.
        const float s = 3 * t * t - 2 * t * t * t;
        if (cam) cam->SetFieldOfView(start + (targetFOV - start) * s);
        co_await engine::NextFrame{};
    }
    // Lands on the exact target. A duration of 0 or less skips the loop, and the division with it,
    // and arrives here at once.
    if (cam) cam->SetFieldOfView(targetFOV);
    _fovRoutine = {};
}

engine::Transform* CameraController::Pivot() const { return FollowPlayer_ ? FollowPlayer_->po.get() : nullptr; }

void CameraController::StartSwitch(engine::Routine routine) {
    // Stopping a swing leaves the rig where it stood; the next routine reads its starting pose
    // from the rig, so the movement goes on from there.
    if (_switchRoutine) StopCoroutine(_switchRoutine);
    _switchRoutine = StartCoroutine(std::move(routine));
}

void CameraController::SwitchCameraShop() {
    SwitchFirstPersionCamera([] { engine::Debug::Log("Switched to Shop Camera"); });
}

void CameraController::SwitchFirstPersionCamera(std::function<void()> onComplete) {
    GameController* hub = GameController::Instance();
    pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    engine::Camera* shop = player ? player->_shopCamera.get() : nullptr;
    // Refused before StartSwitch, so a swing already running goes on and onComplete is not called.
    if (!shop) {
        engine::Debug::LogWarning("[CameraController] the player has no shop camera; the view stays");
        return;
    }
    ShopCamera_ = shop;
    StartSwitch(ShopRoutine(std::move(onComplete)));
}

engine::Routine CameraController::ShopRoutine(std::function<void()> onComplete) {
    // FollowPlayer's LateUpdate also writes the root and the pivot; left on, it would pull against
    // the swing.
    if (FollowPlayer_) FollowPlayer_->SetEnabled(false);
    if (CameraCollider_) {
        CameraCollider_->dis_min = 0;
        CameraCollider_->SetDistanceMaxNow(0);
        CameraCollider_->SetEnabled(false);
    }
    engine::Transform* root = transform();
    engine::Transform* pivot = Pivot();
    // Only a settled third-person view is worth returning to; a swing cut short keeps the pose
    // saved before it.
    if (settled_ || !poseSaved_) {
        P0Rotation_ = pivot ? pivot->localRotation() : engine::Quaternion::identity();
        ThirdPersonPos_ = root->position();
        ThirdPersonRotation_ = root->rotation();
        poseSaved_ = true;
    }
    // Stays false until a swing back finishes, so a second switch to the shop does not store the
    // shop pose as the one to return to.
    settled_ = false;

    engine::Ref<engine::Camera> shop = ShopCamera_;
    engine::Ref<engine::Transform> pivotRef = pivot;
    engine::Transform* mainT = MainCamera_ ? MainCamera_->transform() : nullptr;
    engine::Ref<engine::Transform> mainRef = mainT;
    // Start values come from the present pose, which differs from the saved one when an earlier
    // swing was cut short.
    const engine::Vector3 fromPos = root->position();
    const engine::Quaternion fromRot = root->rotation();
    const engine::Quaternion fromPivot = pivot ? pivot->localRotation() : engine::Quaternion::identity();
    const engine::Vector3 fromCam = mainT ? mainT->localPosition() : engine::Vector3::zero();
    const engine::Vector3 toPos = shop ? shop->transform()->position() : fromPos;
    const engine::Quaternion toRot = engine::Quaternion::Euler(0, 180, 0);

    // Capturing by reference holds across the waits because these locals live in the coroutine's
    // frame.
    auto apply = [&](float t) {
        root->SetPosition(engine::Vector3::Lerp(fromPos, toPos, t));
        root->SetRotation(engine::Quaternion::Slerp(fromRot, toRot, t));
        if (pivotRef) pivotRef->SetLocalRotation(engine::Quaternion::Slerp(fromPivot, engine::Quaternion::identity(), t));
        if (mainRef) mainRef->SetLocalPosition(engine::Vector3::Lerp(fromCam, engine::Vector3::zero(), t));
    };
    float elapsed = 0;
    while (elapsed < kSwitchDuration) {
        elapsed += engine::Time::unscaledDeltaTime();
        apply(engine::Mathf::Clamp01(elapsed / kSwitchDuration));
        co_await engine::NextFrame{};
    }
    apply(1);
    // The handover waits for the end of the swing, which is seen through the main camera. The shop
    // camera goes on before the main one goes off.
    if (shop) shop->SetEnabled(true);
    if (MainCamera_) MainCamera_->SetEnabled(false);
    if (GameController* hub = GameController::Instance()) {
        if (hub->frustumCullingManager) hub->frustumCullingManager->SetCameraShop();
        if (hub->_weatherEffectController) hub->_weatherEffectController->ChangeCamera(shop.get());
    }
    if (UIMainManager* ui = UIMainManager::Instance()) ui->JoyStick(false);
    // Cleared before the callback runs: if that starts another switch, clearing afterwards would
    // wipe the new swing's handle.
    _switchRoutine = {};
    if (onComplete) onComplete();
}

void CameraController::SwitchThirdPersionCamera() { StartSwitch(ThirdPersonRoutine()); }

engine::Routine CameraController::ThirdPersonRoutine() {
    // The cameras change over before the movement here, the reverse of the swing out, so the way
    // back is seen through the main camera.
    if (MainCamera_) MainCamera_->SetEnabled(true);
    if (ShopCamera_) ShopCamera_->SetEnabled(false);
    if (GameController* hub = GameController::Instance()) {
        if (hub->_weatherEffectController) hub->_weatherEffectController->ChangeCamera(MainCamera_.get());
        if (hub->frustumCullingManager) hub->frustumCullingManager->ResetMaincam();
    }
    if (CameraCollider_) {
        CameraCollider_->dis_min = 0.5f;
        // The same distance as the local z of -8 that toCam ends at below.
        CameraCollider_->SetDistanceMaxNow(8.0f);
    }

    engine::Transform* root = transform();
    engine::Ref<engine::Transform> pivotRef = Pivot();
    engine::Transform* mainT = MainCamera_ ? MainCamera_->transform() : nullptr;
    engine::Ref<engine::Transform> mainRef = mainT;
    if (!poseSaved_) {  // never left the third-person view: return to where the rig stands
        ThirdPersonPos_ = root->position();
        ThirdPersonRotation_ = root->rotation();
        P0Rotation_ = pivotRef ? pivotRef->localRotation() : engine::Quaternion::identity();
    }
    const engine::Vector3 fromPos = root->position();
    const engine::Quaternion fromRot = root->rotation();
    const engine::Vector3 fromCam = mainT ? mainT->localPosition() : engine::Vector3::zero();
    const engine::Vector3 toPos = ThirdPersonPos_;
    const engine::Quaternion toRot = ThirdPersonRotation_;
    const engine::Quaternion toPivot = P0Rotation_;
    const engine::Vector3 toCam(0, 0, -8);

    auto apply = [&](float t) {
        root->SetPosition(engine::Vector3::Lerp(fromPos, toPos, t));
        root->SetRotation(engine::Quaternion::Slerp(fromRot, toRot, t));
        if (pivotRef) pivotRef->SetLocalRotation(engine::Quaternion::Slerp(engine::Quaternion::identity(), toPivot, t));
        if (mainRef) mainRef->SetLocalPosition(engine::Vector3::Lerp(fromCam, toCam, t));
    };
    float elapsed = 0;
    while (elapsed < kSwitchDuration) {
        elapsed += engine::Time::deltaTime();
        apply(engine::Mathf::Clamp01(elapsed / kSwitchDuration));
        co_await engine::NextFrame{};
    }
    apply(1);
    // Turned on after the last apply, because the follow step starts moving the root toward its
    // target at once.
    if (FollowPlayer_) FollowPlayer_->SetEnabled(true);
    if (CameraCollider_) CameraCollider_->SetEnabled(true);
    // From here on the next swing out may save a fresh pose.
    settled_ = true;
    _switchRoutine = {};
    if (GameController* hub = GameController::Instance()) hub->SetCamDistance();
    if (UIMainManager* ui = UIMainManager::Instance())
        if (!ui->cutsceneIsRunning) ui->JoyStick(true);
}

void CameraController::ChangeMainCameraStatus(bool on) {
    // The shop camera goes off for either value, so passing false leaves both cameras off.
    if (ShopCamera_) ShopCamera_->SetEnabled(false);
    if (MainCamera_) MainCamera_->SetEnabled(on);
}

}  // namespace Tarnwick
