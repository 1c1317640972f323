/*
 * Shows one inventory stack and, on a tap, looks it up again by id before handing it to the quick
 * bar. The slot keeps the id and type rather than the stack itself, so the inventory decides at
 * tap time whether there is still something to hand. `Selected` doubles as the state: while it is
 * active, a tap clicks but hands nothing.
 */
#include "game/player/Item/UI/InventorySlot.h"

#include <string>

#include "game/core/Managers/GameManager.h"
#include "game/player/Item/UI/SlotLinks.h"

namespace Tarnwick {

void InventorySlot::Awake() {
    if (itemImg) itemImg->gameObject()->SetActive(false);
    if (Selected) Selected->SetActive(false);
    if (itemNumber) itemNumber->SetText("");
}

void InventorySlot::SetInfor(const InventoryItem& item) {
    if (engine::Image* image = itemImg.get()) {
        if (GameManager* gm = GameManager::Instance()) image->SetSprite(gm->GetSprite(item.itemID));
        image->gameObject()->SetActive(true);
    }
    if (itemNumber) {
        // A stack of 3 reads "x3"; weapon slots and flashlights get an empty text instead of a
        // count.
        const bool countless = isWeapon || GameManager::isFL(item.itemID);
        itemNumber->SetText(countless ? std::string() : "x" + std::to_string(item.number));
    }
    itemID = item.itemID;
    type = item.itemType;
}

void InventorySlot::ClearInfor() {
    if (itemImg) itemImg->gameObject()->SetActive(false);
    if (itemNumber) itemNumber->SetText("");
    // Resetting the id and type makes `IsEmpty` true, so later taps end before the click sound.
    itemID = GlobalItemID::None;
    type = ::ItemType::None;
}

void InventorySlot::SelectedItem() {
    if (IsEmpty()) return;
    SlotLinks::PlayClick();
    if (Selected && Selected->activeSelf()) return;
    ::PlayerInventory* inventory = SlotLinks::Inventory();
    auto stack = inventory ? inventory->GetItemByID(itemID) : nullptr;
    // A slot left over from an older list hands nothing.
    if (!stack) return;
    if (Selected) Selected->SetActive(true);
    if (QuickBarManager* bar = SlotLinks::QuickBar()) bar->HandleItemAddFromInventory(stack);
    if (::InventoryPanel* panel = SlotLinks::InventoryPanel()) panel->UnSelectSlot(this);
}

void InventorySlot::UnSelectedItem() {
    if (Selected) Selected->SetActive(false);
}

}  // namespace Tarnwick
