#pragma once
// The joystick speed blend and the gun-aiming strafe move the player and the ridden vehicle share.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/MovementInputs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

namespace Tarnwick {

// Moves `speed` towards `target` (scaled by the stick's deflection in analog mode) by
// `changeRate` per second and keeps three decimals.
inline void BlendMoveSpeed(float& speed, float target, const engine::MovementInputs& input, float changeRate, float dt) {
    const float magnitude = input.analogMovement ? input.move.magnitude() : 1.0f;
    const float wanted = target * magnitude;
    const float t = engine::Mathf::Clamp01(dt * changeRate);
    const float before = speed;
    speed = engine::Mathf::Round((speed + (wanted - speed) * t) * 1000.0f) / 1000.0f;
    // Rounding to three decimals can hold the blend a step short of its target for good (at
    // 60 frames a second 0.002 maps back onto itself): a stalled blend takes the target.
    if (speed == before && speed != wanted && t > 0.0f) speed = wanted;
}

// Strafes along the camera's flattened axes while the body turns to face the camera's way (with
// input only); returns the facing yaw when there was input, else `targetRotation` unchanged.
inline float StrafeMove(engine::Transform& body, engine::CharacterController& controller, const engine::Camera* camera,
                        const engine::Vector2& move, bool hasInput, float speed, float verticalVelocity,
                        float& rotationVelocity, float rotationSmoothTime, float targetRotation, float dt) {
    engine::Vector3 forward = engine::Vector3::forward(), right = engine::Vector3::right();
    if (camera) {
        forward = camera->transform()->forward();
        right = camera->transform()->right();
    }
    forward.y = 0;
    right.y = 0;
    forward = forward.normalized();
    right = right.normalized();
    if (hasInput) {
        const float facing = std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
        const float yaw = engine::Mathf::SmoothDampAngle(body.eulerAngles().y, facing, rotationVelocity,
                                                         rotationSmoothTime, engine::Mathf::Infinity, dt);
        body.SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        targetRotation = facing;
    }
    engine::Vector3 direction = right * move.x + forward * move.y;
    if (direction.sqrMagnitude() > 0.001f) direction = direction.normalized();
    controller.Move(direction * (speed * dt) + engine::Vector3(0, verticalVelocity * dt, 0));
    return targetRotation;
}

}  // namespace Tarnwick
