#pragma once
// The camera rig's hub: the field of view, the swing onto the player's shop camera and back, and
// the main camera's switch for cutscenes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "game/player/Camera/CameraCollider.h"
#include "game/player/Camera/FollowPlayer.h"
#include "game/player/Camera/ShakeCamera.h"

namespace Tarnwick {
class CameraController : public engine::Component {
public:
    static constexpr float kSwitchDuration = 0.3f;

    engine::Ref<engine::Camera> MainCamera_;
    engine::Ref<engine::Camera> ShopCamera_;
    engine::Ref<FollowPlayer> FollowPlayer_;
    engine::Ref<Tarnwick::CameraCollider> CameraCollider_;
    engine::Ref<Tarnwick::ShakeCamera> ShakeCamera_;
    float defaultFOV = 60;
    engine::Coroutine _fovRoutine;
    bool _isAiming = false;
    // The one running swing: a new switch stops it.
    engine::Coroutine _switchRoutine;
    engine::Vector3 ThirdPersonPos_;
    engine::Quaternion ThirdPersonRotation_;
    engine::Quaternion P0Rotation_;

    void SmoothChangeFOV(float targetFOV, float duration);
    void SwitchCameraShop();
    void SwitchFirstPersionCamera(std::function<void()> onComplete);
    void SwitchThirdPersionCamera();
    void ChangeMainCameraStatus(bool on);

    // True while the third-person view is settled (no swing running, not on the shop view).
    bool thirdPersonSettled() const { return settled_; }

private:
    engine::Routine SmoothFOVRoutine(float targetFOV, float duration);
    engine::Routine ShopRoutine(std::function<void()> onComplete);
    engine::Routine ThirdPersonRoutine();
    void StartSwitch(engine::Routine routine);
    engine::Transform* Pivot() const;

    bool settled_ = true;
    bool poseSaved_ = false;
};
}  // namespace Tarnwick
