/*
 * Copies a body's animation fields into its animators. CollectAnimators fills the list, and
 * SetAnimation then pushes the current flags and blend ids to each live entry, using parameter
 * hashes computed once.
 */
#include "game/player/CharacterController/pThirdPersonAction.h"

#include "engine/core/Time.h"
#include "game/core/Configs/AnimatorParameters.h"

namespace Tarnwick {

void pThirdPersonAction::CollectAnimators() {
    // Cleared first so that a repeated call does not list an animator twice.
    animators.clear();
    for (engine::Animator* a : GetComponentsInChildren<engine::Animator>(true)) animators.emplace_back(a);
}

namespace {
// Hashed once: every survivor and bot sets these on each of its animators every frame.
int Id(std::string_view name) { return engine::Animator::StringToHash(name); }
const int kBlendIdle = Id(AnimatorParameters::BLEND_IDLE_ID), kBlendMove = Id(AnimatorParameters::BLEND_MOVE_ID),
          kBlendAttack = Id(AnimatorParameters::BLEND_ATTACK_ID), kIsMove = Id(AnimatorParameters::IS_MOVE),
          kIsJump = Id(AnimatorParameters::IS_JUMP), kIsAttack = Id(AnimatorParameters::IS_ATTACK),
          kIsAttack2 = Id(AnimatorParameters::IS_ATTACK_2), kIsHit = Id(AnimatorParameters::IS_HIT),
          kIsDie = Id(AnimatorParameters::IS_DIE), kIsEating = Id(AnimatorParameters::IS_EATING),
          kIsPutItem = Id(AnimatorParameters::IS_PUT_ITEM), kHoldingFlashLight = Id(AnimatorParameters::IS_Holding_Flash_Light);
}  // namespace

void pThirdPersonAction::SetAnimation() {
    const float dt = engine::Time::deltaTime();
    for (const auto& ref : animators) {
        engine::Animator* a = ref.get();
        // activeSelf reads the object's own switch, so an animator under a switched-off parent is
        // still written.
        if (!a || !a->gameObject()->activeSelf()) continue;
        // A damping time of 0 makes the ids land at once: going from 1 to 3 never passes through
        // 2.
        a->SetFloat(kBlendIdle, static_cast<float>(_IdleId), 0.0f, dt);
        a->SetFloat(kBlendMove, static_cast<float>(_MoveId), 0.0f, dt);
        a->SetFloat(kBlendAttack, static_cast<float>(_AttackId), 0.0f, dt);
        a->SetBool(kIsMove, _IsMove);
        a->SetBool(kIsJump, _IsJump);
        a->SetBool(kIsAttack, _IsAttack);
        a->SetBool(kIsAttack2, _IsAttack2);
        // The hit parameter follows the stun flag, so it stays up for the whole stun.
        a->SetBool(kIsHit, _IsStunned);
        a->SetBool(kIsDie, _IsDie);
        a->SetBool(kIsEating, _IsEating);
        a->SetBool(kIsPutItem, _IsPutItem);
        a->SetBool(kHoldingFlashLight, _HoldingFlashLight);
    }
}

}  // namespace Tarnwick
