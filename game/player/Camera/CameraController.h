#pragma once
// The camera rig's hub. Start-up part only: the follow step, the collider and the shake.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/Camera/FollowPlayer.h"
#include "game/player/Camera/ShakeCamera.h"

namespace Tarnwick {
class CameraController : public engine::Component {
public:
    engine::Ref<FollowPlayer> FollowPlayer_;
    engine::Ref<engine::Component> CameraCollider;
    engine::Ref<Tarnwick::ShakeCamera> ShakeCamera_;

    // Switches the main camera for cutscenes: a recording stand-in until the rig has it.
    bool mainCameraOn = true;
    virtual void ChangeMainCameraStatus(bool status) { mainCameraOn = status; }
};
}  // namespace Tarnwick
