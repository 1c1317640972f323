#include "game/player/CharacterController/MoveBlend.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/Controllers/GameController.h"

namespace Tarnwick::moveblend {

float Step(float speed, float wanted, float t) {
    const float next = engine::Mathf::Round((speed + (wanted - speed) * t) * 1000.0f) / 1000.0f;
    return next == speed && next != wanted && t > 0.0f ? wanted : next;
}

float CameraYaw() {
    GameController* hub = GameController::Instance();
    engine::Camera* cam = hub && hub->CameraController_ ? hub->CameraController_->MainCamera_.get() : nullptr;
    return cam ? cam->transform()->eulerAngles().y : 0.0f;
}

}  // namespace Tarnwick::moveblend
