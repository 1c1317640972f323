#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// The player's movement input holder: what the joystick, the look pad and the buttons request.
// The character controller reads and clears it (a jump request is consumed by the controller).
class MovementInputs : public Component {
public:
    Vector2 move;  // x right, y forward, each -1..1
    Vector2 look;
    bool jump = false;
    bool sprint = false;
    bool analogMovement = false;  // scale the speed by the stick's deflection

    void MoveInput(const Vector2& newMoveDirection) { move = newMoveDirection; }
    void LookInput(const Vector2& newLookDirection) { look = newLookDirection; }
    void JumpInput(bool newJumpState) { jump = newJumpState; }
    void SprintInput(bool newSprintState) { sprint = newSprintState; }
};

}  // namespace engine
