/*
 * Looks up scene objects for the slots by walking from a singleton through its references. Nothing
 * is cached, so each call reflects the scene as it is at that moment, and a caller should check
 * the result each time rather than keep it.
 */
#pragma once
// What the bag and inventory slots reach in the running scene; each answers null when absent.
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/AudioManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace Tarnwick::SlotLinks {

inline pThirdPersonController* Player() {
    GameController* hub = GameController::Instance();
    // A missing controller and an unset reference both come back as null, so the caller needs one
    // check.
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}

inline ::PlayerInventory* Inventory() {
    GameController* hub = GameController::Instance();
    return hub ? hub->PlayerInventory() : nullptr;
}

inline QuickBarManager* QuickBar() {
    UIMainManager* ui = UIMainManager::Instance();
    ::InGamePanel* hud = ui ? ui->inGamePanel.get() : nullptr;
    return hud ? hud->quickBarManager.get() : nullptr;
}

inline ::InventoryPanel* InventoryPanel() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->inventoryPanel.get() : nullptr;
}

inline ::BagInventoryPanel* BagPanel() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->bagPanel.get() : nullptr;
}

inline void PlayClick() {
    // Without an audio manager the click is skipped, and the caller's tap goes on as usual.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::buttonClick);
}

}  // namespace Tarnwick::SlotLinks
