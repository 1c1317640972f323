/*
 * Routes named animation events to the hit box, the action flags and the player's controller.
 * Events that concern the body go through actions, which may belong to a bot, while the gun and
 * the meal go through PlayerController(), which yields null for a bot.
 */
#include "game/player/CharacterController/PlayerAnimation.h"

#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Item/Weapon/Gun.h"

namespace Tarnwick {

void PlayerAnimation::Awake() {
    if (!playerTakeDamage) playerTakeDamage = GetComponentInChildren<PlayerTakeDamage>(true);
    if (!actions) actions = GetComponentInParent<pThirdPersonAction>(true);
}

bool PlayerAnimation::OnMessage(std::string_view name) {
    if (name == "TakeDamage") TakeDamage();
    else if (name == "OnEndAttack") OnEndAttack();
    else if (name == "Shoot") Shoot();
    else if (name == "OnEndHit") OnEndHit();
    else if (name == "ConsumeFood") ConsumeFood();
    else if (name == "EndEat") EndEat();
    else if (name == "EndPutItem") EndPutItem();
    else if (name == "PlayMoveSound" || name == "PlayDieSound") {
    } else {
        // False tells the caller that the name is not handled here; the two sound events are
        // accepted without doing anything.
        return false;
    }
    return true;
}

pThirdPersonController* PlayerAnimation::PlayerController() const {
    // A bot's model shares the clips but must not fire the player's gun or end the player's meal.
    if (actions && actions->AIAction) return nullptr;
    auto* hub = GameController::Instance();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}

void PlayerAnimation::TakeDamage() {
    if (playerTakeDamage) playerTakeDamage->TakeDamage();
}

void PlayerAnimation::OnEndAttack() {
    if (playerTakeDamage) playerTakeDamage->OnEndAttack();
    // The attack flag is cleared even when there is no hit box to close.
    if (actions) actions->SetAttack(false);
}

void PlayerAnimation::Shoot() {
    pThirdPersonController* player = PlayerController();
    if (Gun* gun = player ? player->CurrentGun.get() : nullptr) gun->Shoot();
}

void PlayerAnimation::OnEndHit() { StartCoroutine(ReseHit()); }

engine::Routine PlayerAnimation::ReseHit() {
    // The state is looked up after the wait, so a death or a lost component during that second is
    // taken into account.
    co_await engine::WaitForSeconds{kResetHitDelay};
    pThirdPersonAction* state = actions.get();
    if (!state) co_return;
    // A hit clip may play after a lethal strike; the player stays dead until replay or revive.
    pThirdPersonController* owner = state->_pThirdPersonController.get();
    PlayerElements* stats = owner ? owner->playerElements.get() : nullptr;
    if (stats && stats->IsDead()) co_return;
    state->_IsDie = false;
}

void PlayerAnimation::ConsumeFood() {
    // Clears the controller's own eating flag; EndEat clears a separate one on the action state,
    // which applies to bots too.
    if (pThirdPersonController* player = PlayerController()) player->eating = false;
}

void PlayerAnimation::EndEat() {
    if (actions) actions->_IsEating = false;
}

void PlayerAnimation::EndPutItem() {
    if (actions) actions->_IsPutItem = false;
}

}  // namespace Tarnwick
