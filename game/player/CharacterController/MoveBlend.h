#pragma once
// The heading the camera gives the stick, shared by the player controller and the alternate mover.

namespace Tarnwick::moveblend {

// The main camera's yaw in degrees; 0 without a camera.
float CameraYaw();

}  // namespace Tarnwick::moveblend
