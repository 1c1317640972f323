#pragma once

// Movement and camera of one vehicle kind.
struct VehicleInfo {
    float MoveSpeed = 0.0f;
    float CameraDistance = 0.0f;
};
