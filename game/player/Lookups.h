#pragma once
// The player's parts as the scene's hub and interface root hold them; nothing when they are absent.
#include "game/core/Controllers/GameController.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace Tarnwick::lookup {

inline pThirdPersonController* Player() {
    GameController* hub = GameController::Instance();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}

inline ::PlayerInventory* Inventory() {
    GameController* hub = GameController::Instance();
    return hub ? hub->PlayerInventory() : nullptr;
}

inline InGamePanel* Hud() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->inGamePanel.get() : nullptr;
}

}  // namespace Tarnwick::lookup
