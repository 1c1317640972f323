/*
 * Passes the player's entry to and exit from the trigger on to the player's light as one flag,
 * then refreshes the action buttons.
 */
#include "game/player/CharacterController/CheckNearCampFire.h"

#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Flashlight/PlayerLightController.h"

namespace Tarnwick {

void CheckNearCampFire::Set(engine::Collider* other, bool near) {
    if (!other || !other->CompareTag("Player")) return;
    GameController* hub = GameController::Instance();
    pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    if (player && player->_playerLightViewController) player->_playerLightViewController->isNearCampfire = near;
    UIMainManager* ui = UIMainManager::Instance();
    // Comes after the flag is written, so a button that depends on it sees the new value.
    if (ui && ui->inGamePanel) ui->inGamePanel->ActivateButton();
}

}  // namespace Tarnwick
