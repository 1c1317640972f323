// The attack, stun and hit side of a body's animation state.
#include "engine/core/Debug.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"

namespace Tarnwick {

void pThirdPersonAction::SetStun(float seconds) {
    // A stun cuts the swing short; its end event will not come.
    for (PlayerTakeDamage* box : GetComponentsInChildren<PlayerTakeDamage>(true)) box->OnEndAttack();
    _IsAttack = false;
    StopCoroutine(stunRoutine_);
    stunRoutine_ = StartCoroutine(StunRoutine(seconds));
}

engine::Routine pThirdPersonAction::StunRoutine(float seconds) {
    _IsStunned = true;
    _IsMove = false;
    if (_stunFx) _stunFx->SetActive(true);
    co_await engine::WaitForSeconds{seconds};
    if (_stunFx) _stunFx->SetActive(false);
    _IsStunned = false;
    stunRoutine_ = {};
}

void pThirdPersonAction::OnHit() { engine::Debug::Log("OnHit"); }

}  // namespace Tarnwick
