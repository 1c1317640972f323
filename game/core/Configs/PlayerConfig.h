#pragma once

// Movement settings of the character controller, the alternate mover and the vehicles.
struct PlayerConfig {
    float MoveSpeed = 8.0f;
    float RotationSmoothTime = 0.12f;
    float JumpHeight = 3.0f;
    float Gravity = -15.0f;
    float SpeedChangeRate = 10.0f;
};
