// The quick-bar members of the head-up display.
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/player/Lookups.h"

// Makes the slot current before its Select runs, so code reached from Select already sees the new
// currentSlot. An index that no slot carries unselects every slot and leaves currentSlot as it
// was.
void InGamePanel::Switch(int index) {
    if (!quickBarManager) return;
    // Copied: a slot's Select may reach back into the bar.
    const auto slots = quickBarManager->slots;
    for (const auto& slot : slots) {
        if (!slot) continue;
        if (slot->index == index) {
            currentSlot = slot;
            slot->Select();
        } else {
            slot->UnSelected();
        }
    }
    // Runs after the loop, when currentSlot is settled.
    ActivateButton();
}

void InGamePanel::SelectSlot(int index) {
    if (!quickBarManager) return;
    const auto slots = quickBarManager->slots;
    for (const auto& slot : slots) {
        if (!slot) continue;
        if (slot->index == index)
            currentSlot = slot;
        else
            slot->UnSelected();
    }
    ActivateButton();
}

void InGamePanel::UpdateQuantitySlot(GlobalItemID id) {
    if (!quickBarManager || Tarnwick::GameManager::isFL(id)) return;
    PlayerInventory* inventory = Tarnwick::lookup::Inventory();
    if (!inventory) return;
    const auto slots = quickBarManager->slots;
    // The loop goes on after a match, because several slots may hold the same id; each of them
    // gets the inventory's stack.
    for (const auto& slot : slots)
        if (slot && slot->isUsed && slot->itemID == id) slot->UpdateNumber(inventory->GetItemByID(id));
}

void InGamePanel::UpdateText() {
    PlayerInventory* inventory = Tarnwick::lookup::Inventory();
    engine::Text* text = slotNumber.get();
    if (!inventory || !text) return;
    text->SetText(inventory->CurrerntSlot());
    // White is written back whenever the inventory is not full, otherwise the full colour would
    // remain after items are removed.
    text->SetColor(inventory->FullSlot() ? fullSlotColor : engine::Color::white());
}
