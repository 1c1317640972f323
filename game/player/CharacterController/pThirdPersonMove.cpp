/*
 * Moves a character sideways and forward from a joystick. Each tick MoveJoystick copies the stick
 * into the shared movement input, and Move turns that input into speed, facing and displacement.
 * Move also runs when no stick is found, using whatever the input already holds, such as keys
 * written by GetInput. Speed, target angle and turn velocity carry over between calls, so Move is
 * meant to run once per frame.
 */
#include "game/player/CharacterController/pThirdPersonMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Joystick.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/CharacterController/MoveBlend.h"
#include "game/player/CharacterController/SpeedBlend.h"

namespace Tarnwick {

void pThirdPersonMove::Awake() {
    if (!_controller) _controller = GetComponent<engine::CharacterController>();
    if (!_input) _input = GetComponent<engine::MovementInputs>();
    if (GameManager* gm = GameManager::Instance()) _PlayerConfig = gm->data.alternateMoverConfig;
}

void pThirdPersonMove::MoveJoystick() {
    // The search repeats on each call until an active stick with that name turns up; the reference
    // is then kept.
    if (!_moveStick)
        for (engine::Joystick* stick : engine::Joystick::Active())
            if (stick->gameObject()->name() == JOYSTICK_MOVE) {
                _moveStick = stick;
                break;
            }
    if (_input && _moveStick) _input->move = engine::Vector2(_moveStick->Horizontal(), _moveStick->Vertical());
    Move();
}

void pThirdPersonMove::Move() {
    // A scene that places this without its mover or input holder gets nothing moved.
    if (!_input || !_controller) return;
    const float dt = engine::Time::deltaTime();
    const bool hasInput = _input->move.sqrMagnitude() >= 1e-10f;
    BlendMoveSpeed(_speed, hasInput ? _PlayerConfig.MoveSpeed : 0.0f, *_input, _PlayerConfig.SpeedChangeRate, dt);
    engine::Transform* tr = transform();
    if (hasInput) {
        // x comes before y because yaw is measured from forward, not from the x axis: input (1, 0)
        // gives 90 degrees and (0, 1) gives 0, before the camera's yaw is added.
        _targetRotation = std::atan2(_input->move.x, _input->move.y) * engine::Mathf::Rad2Deg + moveblend::CameraYaw();
        const float yaw = engine::Mathf::SmoothDampAngle(tr->eulerAngles().y, _targetRotation, _rotationVelocity,
                                                         _PlayerConfig.RotationSmoothTime, engine::Mathf::Infinity, dt);
        tr->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    }
    // The last target angle is used even without input, so the body keeps its direction while the
    // speed blends down to zero.
    const engine::Vector3 heading = engine::Quaternion::Euler(0, _targetRotation, 0) * engine::Vector3::forward();
    _controller->Move(heading.normalized() * (_speed * dt) + engine::Vector3(0, _verticalVelocity * dt, 0));
}

void pThirdPersonMove::GetInput() {
    if (!_input) return;
    _input->move = engine::Vector2::zero();
    if (engine::Input::GetKey(engine::KeyCode::A))
        _input->move.x = -1;
    else if (engine::Input::GetKey(engine::KeyCode::D))
        _input->move.x = 1;
    if (engine::Input::GetKey(engine::KeyCode::W))
        _input->move.y = 1;
    else if (engine::Input::GetKey(engine::KeyCode::S))
        _input->move.y = -1;
}

}  // namespace Tarnwick
