/*
 * Drives a ridden vehicle from the player's stick or keys and pushes it back when it is hit.
 * SetInfo has to supply the speeds first; after that each tick runs jump and gravity, the ground
 * check and the move, in that order, all sharing _verticalVelocity and Grounded. A hit sets IsHit,
 * which suspends these steps until the knockback routine has moved the vehicle and cleared the
 * flag.
 */
#include "game/player/Vehicle/VehicleController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/CharacterController/SpeedBlend.h"

namespace Tarnwick {

namespace {
// Compared with a squared length, so it stands for a stick deflection of 0.00001.
constexpr float kNoInputSqr = 1e-10f;

GameController* Hub() { return GameController::Instance(); }

engine::Camera* MainCamera() {
    GameController* hub = Hub();
    return hub && hub->CameraController_ ? hub->CameraController_->MainCamera_.get() : nullptr;
}
}  // namespace

void VehicleController::Awake() {
    if (!_controller) _controller = GetComponent<engine::CharacterController>();
    if (!_input) _input = GetComponent<engine::MovementInputs>();
    if (!_Animator) _Animator = GetComponentInChildren<engine::Animator>(true);
}

// Clears what a knockback not run to its end would leave behind: IsHit would keep the tick from
// moving the vehicle, and isBeingKnockedBack would keep TakeDamage from starting another push.
void VehicleController::OnEnable() {
    IsHit = false;
    isBeingKnockedBack = false;
    TickableBehaviour::OnEnable();
}

// The vehicle's row is read on the first call only, while the player's speed is copied on every
// call, so calling again is what picks up a new player speed.
void VehicleController::SetInfo() {
    GameController* hub = Hub();
    playerCurrentSpeed = hub && hub->_pThirdPersonController ? hub->_pThirdPersonController->playerCurrentSpeed() : 0.0f;
    if (firstTimeSetup) {
        const GameManager* gm = GameManager::Instance();
        const RawVehicle* row = gm ? gm->data.rawVehicleData.GetVehicleData(_vehicleType) : nullptr;
        if (row)
            vehicleData = *row;
        else
            engine::EngineLog::Errorf("[VehicleController] no vehicle row for {}; no speed bonus", ToString(_vehicleType));
        // Cleared even when no row was found, so the error is logged once and not on every call.
        firstTimeSetup = false;
    }
    currentSpeed = vehicleData.SpeedBonus + playerCurrentSpeed;
}

void VehicleController::OnJump() {
    if (_input) _input->jump = true;
}

void VehicleController::OnTickableUpdated(float) {
    if (!IsHit && !IsStunned) {
        // Runs before the ground check and so works with the Grounded value of the tick before.
        JumpAndGravity();
        GroundedCheck();
        MoveJoystick();
    }
    if (_Animator) _Animator->SetBool("IsMove", _isMove);
}

void VehicleController::JumpAndGravity() {
    if (Grounded) {
        // A small downward speed holds the vehicle against the ground. Without the reset, gravity
        // would add up while it stands and it would drop at full speed from the next edge.
        if (_verticalVelocity < 0) _verticalVelocity = -2.0f;
        if (_input && _input->jump) {
            // The launch speed that just reaches JumpHeight: height 1.25 and gravity -10 give the
            // root of 25, which is 5. The lower bound of 0 keeps the root valid if gravity is not
            // negative.
            _verticalVelocity = std::sqrt(std::max(0.0f, _playerConfig.JumpHeight * -2.0f * _playerConfig.Gravity));
            _input->jump = false;
        }
    } else if (_input) {
        // A jump pressed in the air is dropped, so it does not fire on landing.
        _input->jump = false;
    }
    _verticalVelocity += _playerConfig.Gravity * engine::Time::deltaTime();
}

void VehicleController::GroundedCheck() {
    const engine::Vector3 p = transform()->position();
    // A positive GroundedOffset lowers the sphere below the vehicle's origin.
    const engine::Vector3 centre(p.x, p.y - _GroundCheckConfig.GroundedOffset, p.z);
    const int count = engine::Physics::OverlapSphere(centre, _GroundCheckConfig.GroundedRadius, _groundHits,
                                                     static_cast<int>(_GroundCheckConfig.GroundLayers),
                                                     engine::QueryTriggerInteraction::Ignore);
    Grounded = count > 0;
    // A one-time request, carried out after the next ground check whatever its result.
    if (allowPetRelocation) {
        if (GameController* hub = Hub()) hub->RelocateAllPets();
        allowPetRelocation = false;
    }
}

void VehicleController::MoveJoystick() {
    GameController* hub = Hub();
    pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    // Without a stick the move input keeps the value it already has.
    if (_input && player)
        if (engine::Joystick* stick = player->MoveStick())
            _input->move = engine::Vector2(stick->Horizontal(), stick->Vertical());
    if (player && player->holdingGun)
        MoveWithGun();
    else
        Move();
}

void VehicleController::Move() {
    if (!_input || !_controller) return;
    const float dt = engine::Time::deltaTime();
    const bool hasInput = _input->move.sqrMagnitude() >= kNoInputSqr;
    BlendMoveSpeed(_speed, hasInput ? vehicleData.SpeedBonus + playerCurrentSpeed : 0.0f, *_input,
                   _playerConfig.SpeedChangeRate, dt);
    engine::Transform* t = transform();
    if (hasInput) {
        float camYaw = 0;
        if (engine::Camera* cam = MainCamera()) camYaw = cam->transform()->eulerAngles().y;
        // The stick direction is turned by the camera's yaw: a stick pushed right, (1, 0), gives
        // 90 degrees, and with the camera at 30 the target is 120.
        _targetRotation = std::atan2(_input->move.x, _input->move.y) * engine::Mathf::Rad2Deg + camYaw;
        const float yaw = engine::Mathf::SmoothDampAngle(t->eulerAngles().y, _targetRotation, _rotationVelocity,
                                                         _playerConfig.RotationSmoothTime, engine::Mathf::Infinity, dt);
        t->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    }
    // Without input _targetRotation keeps its last value, so any remaining speed carries the
    // vehicle on in its last heading. Gravity is applied in either case.
    const engine::Vector3 heading = engine::Quaternion::Euler(0, _targetRotation, 0) * engine::Vector3::forward();
    _controller->Move(heading.normalized() * (_speed * dt) + engine::Vector3(0, _verticalVelocity * dt, 0));
    _isMove = hasInput;
}

void VehicleController::MoveWithGun() {
    if (!_input || !_controller) return;
    const float dt = engine::Time::deltaTime();
    const bool hasInput = _input->move.sqrMagnitude() >= kNoInputSqr;
    BlendMoveSpeed(_speed, hasInput ? vehicleData.SpeedBonus + playerCurrentSpeed : 0.0f, *_input,
                   _playerConfig.SpeedChangeRate, dt);
    // The returned heading is stored and passed in again on the next call.
    _targetRotation = StrafeMove(*transform(), *_controller, MainCamera(), _input->move, hasInput, _speed, _verticalVelocity,
                                 _rotationVelocity, _playerConfig.RotationSmoothTime, _targetRotation, dt);
    _isMove = hasInput;
}

void VehicleController::TakeDamage(engine::Transform* attacker) {
    if (!attacker) {
        engine::Debug::LogWarning("No attacker provided for TakeDamage.");
        return;
    }
    IsHit = true;
    // A further hit during a push starts no second routine, which would move the same transform
    // from another start point.
    if (isBeingKnockedBack) return;
    engine::Vector3 direction = transform()->position() - attacker->position();
    direction.y = 0;
    // With the attacker at the same spot there is no direction to normalise; a zero vector keeps
    // the vehicle in place while the hit still runs its full time.
    direction = direction.magnitude() < 1e-5f ? engine::Vector3::zero() : direction.normalized();
    StartCoroutine(Knockback(direction));
}

engine::Routine VehicleController::Knockback(engine::Vector3 direction) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::getHit);
    isBeingKnockedBack = true;
    const engine::Vector3 start = transform()->position();
    const engine::Vector3 end = start + direction * knockbackDistance;
    float elapsed = 0;
    while (elapsed < knockbackDuration) {
        // The share of the time that has passed: 0.05 of 0.2 seconds gives a quarter of the way. A
        // duration of 0 never gets here, so nothing is divided by zero.
        const float k = engine::Mathf::Clamp01(elapsed / knockbackDuration);
        transform()->SetPosition(start + (end - start) * k);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends before the share reaches 1, so the end point is set here.
    transform()->SetPosition(end);
    isBeingKnockedBack = false;
    IsHit = false;
}

// Later keys win: with A and D held x is 1, with W and S held y is -1.
void VehicleController::GetInput() {
    if (!_input) return;
    _input->move = engine::Vector2(0, 0);
    if (engine::Input::GetKey(engine::KeyCode::A)) _input->move.x = -1;
    if (engine::Input::GetKey(engine::KeyCode::D)) _input->move.x = 1;
    if (engine::Input::GetKey(engine::KeyCode::W)) _input->move.y = 1;
    if (engine::Input::GetKey(engine::KeyCode::S)) _input->move.y = -1;
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) _input->jump = true;
}

}  // namespace Tarnwick
