#pragma once
// What the player controller and the alternate mover share of a step: the speed blend and the
// heading the camera gives the stick.

namespace Tarnwick::moveblend {

// One step of the speed blend from `speed` toward `wanted` with factor `t` (0..1), rounded to three
// decimals. Rounding can hold the blend a step short of its target for good (at 60 frames a second
// 0.002 maps back onto itself): a stalled blend takes the target.
float Step(float speed, float wanted, float t);

// The main camera's yaw in degrees; 0 without a camera.
float CameraYaw();

}  // namespace Tarnwick::moveblend
