#pragma once
// The joystick speed blend the player and the ridden vehicle share.
#include "engine/input/MovementInputs.h"
#include "engine/math/Mathf.h"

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

}  // namespace Tarnwick
