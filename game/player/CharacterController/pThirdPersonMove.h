#pragma once
// A stripped-down joystick mover for any object with a capsule mover and a movement input
// holder: the configured speed only, no jump, gravity, bonuses or animation.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/input/MovementInputs.h"
#include "engine/physics/CharacterController.h"
#include "game/core/Configs/PlayerConfig.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace engine {
class Joystick;
}

namespace Tarnwick {
class pThirdPersonMove : public Ostrel::Core::TickableBehaviour {
public:
    static constexpr std::string_view JOYSTICK_MOVE = "Move";

    engine::Ref<engine::CharacterController> _controller;
    PlayerConfig _PlayerConfig;
    engine::Ref<engine::MovementInputs> _input;
    float _speed = 0;
    float _animationBlend = 0;
    float _targetRotation = 0;
    float _rotationVelocity = 0;
    float _verticalVelocity = 0;

    void Awake() override;
    void OnTickableUpdated(float dt) override { MoveJoystick(); }
    void MoveJoystick();
    void Move();
    // Desktop keys: A/D, W/S.
    void GetInput();

private:
    engine::Ref<engine::Joystick> _moveStick;
};
}  // namespace Tarnwick
