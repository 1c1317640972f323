#pragma once
// The ridden vehicle: driven from the on-screen stick while the survivor sits on it, with its own
// jump, gravity and ground probe, and a knockback when hit.
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/MovementInputs.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "game/core/Configs/GroundCheckConfig.h"
#include "game/core/Configs/PlayerConfig.h"
#include "game/core/Data/Raw/RawVehicle.h"
#include "game/core/Others/ITarget.h"
#include "game/core/ScriptData/VehicleType.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace Tarnwick {

class VehicleController : public Ostrel::Core::TickableBehaviour, public ITarget {
public:
    engine::Ref<engine::CharacterController> _controller;
    PlayerConfig _playerConfig;
    engine::Ref<engine::MovementInputs> _input;
    engine::Ref<engine::Transform> _playerPos;
    engine::Ref<engine::Transform> _lookAtPoint;
    float currentSpeed = 0;
    GroundCheckConfig _GroundCheckConfig;
    std::array<engine::Collider*, 2> _groundHits{};
    float _speed = 0;
    float _animationBlend = 0;
    float _targetRotation = 0;
    float _rotationVelocity = 0;
    float _verticalVelocity = 0;
    bool _isMove = false;
    engine::Ref<engine::Animator> _Animator;
    VehicleType _vehicleType = VehicleType::None;
    bool Grounded = true;
    bool IsHit = false;
    bool IsStunned = false;
    RawVehicle vehicleData;
    float playerCurrentSpeed = 0;
    bool firstTimeSetup = true;
    bool allowPetRelocation = false;
    float knockbackDistance = 10.0f;
    float knockbackDuration = 0.4f;
    bool isBeingKnockedBack = false;

    void Awake() override;
    // A knockback cut short by pooling would leave the next ride frozen.
    void OnEnable() override;
    void OnTickableUpdated(float dt) override;

    // Speed bonus plus the player's current speed; the row is read on the first call.
    void SetInfo();
    void OnJump();
    void TakeDamage(engine::Transform* attacker);
    // Desktop keys into the input record (the scene's keyboard mapping drives the stick instead).
    void GetInput();

    // ITarget.
    engine::GameObject* TargetGameObject() const override { return nullptr; }
    bool IsHitAttack() const override { return IsHit; }
    void IsHitAttack(bool value) override { IsHit = value; }
    using ITarget::TakeDamage;

    // The steps of the tick, public for the tests.
    void JumpAndGravity();
    void GroundedCheck();
    void MoveJoystick();
    void Move();
    void MoveWithGun();

private:
    engine::Routine Knockback(engine::Vector3 direction);
};

}  // namespace Tarnwick
