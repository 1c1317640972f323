#include "game/player/CharacterController/pThirdPersonAction.h"

#include "engine/core/Time.h"
#include "game/core/Configs/AnimatorParameters.h"

namespace Tarnwick {

void pThirdPersonAction::CollectAnimators() {
    animators.clear();
    for (engine::Animator* a : GetComponentsInChildren<engine::Animator>(true)) animators.emplace_back(a);
}

void pThirdPersonAction::SetAnimation() {
    const float dt = engine::Time::deltaTime();
    for (const auto& ref : animators) {
        engine::Animator* a = ref.get();
        if (!a || !a->gameObject()->activeSelf()) continue;
        a->SetFloat(AnimatorParameters::BLEND_IDLE_ID, static_cast<float>(_IdleId), 0.0f, dt);
        a->SetFloat(AnimatorParameters::BLEND_MOVE_ID, static_cast<float>(_MoveId), 0.0f, dt);
        a->SetFloat(AnimatorParameters::BLEND_ATTACK_ID, static_cast<float>(_AttackId), 0.0f, dt);
        a->SetBool(AnimatorParameters::IS_MOVE, _IsMove);
        a->SetBool(AnimatorParameters::IS_JUMP, _IsJump);
        a->SetBool(AnimatorParameters::IS_ATTACK, _IsAttack);
        a->SetBool(AnimatorParameters::IS_ATTACK_2, _IsAttack2);
        a->SetBool(AnimatorParameters::IS_HIT, _IsStunned);
        a->SetBool(AnimatorParameters::IS_DIE, _IsDie);
        a->SetBool(AnimatorParameters::IS_EATING, _IsEating);
        a->SetBool(AnimatorParameters::IS_PUT_ITEM, _IsPutItem);
        a->SetBool(AnimatorParameters::IS_Holding_Flash_Light, _HoldingFlashLight);
    }
}

}  // namespace Tarnwick
