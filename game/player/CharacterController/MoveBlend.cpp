/*
 * Looks the main camera up through the hub on every call, so a replaced camera is picked up
 * without any stored state.
 */
#include "game/player/CharacterController/MoveBlend.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/Controllers/GameController.h"

namespace Tarnwick::moveblend {

float CameraYaw() {
    GameController* hub = GameController::Instance();
    engine::Camera* cam = hub && hub->CameraController_ ? hub->CameraController_->MainCamera_.get() : nullptr;
    return cam ? cam->transform()->eulerAngles().y : 0.0f;
}

}  // namespace Tarnwick::moveblend
