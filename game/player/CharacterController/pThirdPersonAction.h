#pragma once
// The animation state of a body: the player's or a bot's. Flags and blend ids written to every
// animator of the model each tick.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/player/CharacterController/ITakeDamage.h"

class PlayerAI;

namespace Tarnwick {
class pThirdPersonController;

class pThirdPersonAction : public engine::Component, public ITakeDamage {
public:
    bool _IsMove = false;
    bool _IsJump = false;
    bool _IsAttack = false;
    bool _IsAttack2 = false;
    bool _IsDie = false;
    bool _IsStunned = false;
    bool _IsEating = false;
    bool _IsPutItem = false;
    bool _HoldingGun = false;
    bool _HoldingFlashLight = false;
    int _IdleId = 0;
    int _MoveId = 0;
    int _AttackId = 0;
    int _GunID = 0;
    engine::Ref<pThirdPersonController> _pThirdPersonController;
    engine::Ref<engine::GameObject> _stunFx;
    engine::Ref<PlayerAI> AIAction;
    engine::Ref<engine::GameObject> Tablet;
    std::vector<engine::Ref<engine::GameObject>> ContructionHolds;
    std::vector<engine::Ref<engine::Animator>> animators;

    // Every animator below the object, inactive ones included (the editor's lookup).
    void CollectAnimators();
    // Writes the state to every animator that exists and whose object is itself active.
    void SetAnimation();

    // ---- Attack, stun and hit (combat) ----
    void SetAttack(bool value) { _IsAttack = value; }
    // The attack and gun buttons: raises the attack flag if it is not raised.
    void SetAttack() {
        if (!_IsAttack) _IsAttack = true;
    }
    // Writes the death flag; nothing calls it.
    void SetHit(bool value) { _IsDie = value; }
    // Idle and move blend ids together; nothing calls it (the vehicle writes the ids itself).
    void SetPlayerAnimationType(int type) { _IdleId = _MoveId = type; }
    // Stunned for `seconds` of game time; a new stun restarts the wait.
    virtual void SetStun(float seconds);
    void OnHit() override;

private:
    engine::Routine StunRoutine(float seconds);
    engine::Coroutine stunRoutine_;
};
}  // namespace Tarnwick
