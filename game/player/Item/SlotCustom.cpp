/*
 * Keeps one slot's item, icon, count text and selection mark together, and puts the item into the
 * player's hand or starts its placement. SetInfor fills the slot and ClearInfor empties it;
 * SelectItem and Select both work through Equip, and the two UpdateNumber methods empty the slot
 * once nothing is left. The slot stores the item's id and type but not its count, which exists
 * here only as text.
 */
#include "game/player/Item/SlotCustom.h"

#include <string>

#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/player/Lookups.h"

namespace Tarnwick {
namespace {

using Tarnwick::lookup::Inventory;
using Tarnwick::lookup::Player;


::PlayerContruction* Placement() {
    GameController* hub = GameController::Instance();
    return hub ? hub->_contruction.get() : nullptr;
}


}  // namespace

::InGamePanel* SlotCustom::InGamePanel_() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->inGamePanel.get() : nullptr;
}

void SlotCustom::SetCount(std::int32_t count) {
    if (txtNum) txtNum->SetText("x" + std::to_string(count));
}

// Leaves the selection as it was: filling a slot does not put the item in hand, which takes a
// separate SelectItem or Select.
void SlotCustom::SetInfor(const InventoryItem& item) {
    if (engine::Image* image = icon.get()) {
        if (GameManager* gm = GameManager::Instance()) image->SetSprite(gm->GetSprite(item.itemID));
        // The sprite carries the item's colour and caption; the image must not tint it.
        image->SetColor(engine::Color::white());
        image->gameObject()->SetActive(true);
    }
    itemID = item.itemID;
    type = item.itemType;
    if (item.itemType == ::ItemType::Weapon || GameManager::isFL(item.itemID)) {
        if (txtNum) txtNum->SetText("");
    } else {
        SetCount(item.number);
    }
    isUsed = true;
}

// Does not touch the player's hand or the placement; callers that need those reset do it
// themselves. The id, type and isUsed are reset before HandleData, so the panel finds the slot
// already empty.
void SlotCustom::ClearInfor() {
    if (icon) icon->gameObject()->SetActive(false);
    type = ::ItemType::None;
    itemID = GlobalItemID::None;
    if (objSelect) objSelect->SetActive(false);
    if (txtNum) txtNum->SetText("");
    isUsed = false;
    if (::InGamePanel* hud = InGamePanel_()) hud->HandleData();
    isSelected = false;
}

// Placement and hand exclude each other: a product starts the placement, and anything else ends it
// before going to the hand. An empty slot passes None to the hand. A missing placement or player
// still counts as success.
bool SlotCustom::Equip() {
    if (type == ::ItemType::Product) {
        auto product = IdConverter::TryConvert<ProductID>(itemID);
        if (!product) return false;
        if (::PlayerContruction* placement = Placement()) placement->ActiveContruction(*product);
        return true;
    }
    if (::PlayerContruction* placement = Placement()) placement->DeactiveContruction();
    if (pThirdPersonController* player = Player()) player->CustomItemOnRightHand(type, itemID);
    return true;
}

void SlotCustom::SelectItem() {
    pThirdPersonController* player = Player();
    if ((player && player->eating) || isSelected) return;
    // Equip goes first so that a failure leaves the panel and the mark alone. isSelected is set
    // last; until then an UnSelected call on this slot returns at once.
    if (!Equip()) return;
    if (::InGamePanel* hud = InGamePanel_()) hud->SelectSlot(index);
    if (objSelect) objSelect->SetActive(true);
    isSelected = true;
}

void SlotCustom::Select() {
    // The mark is set before Equip here, so the product test is made up front; otherwise a slot
    // could be marked with nothing equipped.
    if (type == ::ItemType::Product && !IdConverter::TryConvert<ProductID>(itemID)) return;
    if (objSelect) objSelect->SetActive(true);
    Equip();
    isSelected = true;
}

void SlotCustom::UnSelected() {
    if (!isSelected) return;
    if (objSelect) objSelect->SetActive(false);
    isSelected = false;
}

// A positive number only refreshes the text. Otherwise the placement and the hand are reset
// whether or not this slot is selected, whereas UpdateNumberFromInventory empties the hand only
// for a selected slot.
void SlotCustom::UpdateNumber(const std::shared_ptr<InventoryItem>& item) {
    if (item && item->number > 0) {
        SetCount(item->number);
        return;
    }
    // Without a stack there is nothing to remove; the slot is cleared all the same.
    if (item)
        if (::PlayerInventory* inventory = Inventory()) inventory->RemoveItem(item);
    if (::InGamePanel* hud = InGamePanel_()) hud->ActivateButton();
    if (::PlayerContruction* placement = Placement()) placement->DeactiveContruction();
    if (pThirdPersonController* player = Player()) player->CustomItemOnRightHand(::ItemType::None, GlobalItemID::None);
    UnSelected();
    ClearInfor();
}

void SlotCustom::UpdateNumberFromInventory() {
    if (!isUsed) return;
    // Only these kinds are counted here; a weapon's slot is neither given a number nor cleared.
    if (type != ::ItemType::Food && type != ::ItemType::Fuel && type != ::ItemType::Trading &&
        type != ::ItemType::Other && type != ::ItemType::Product)
        return;
    ::PlayerInventory* inventory = Inventory();
    // Constructions have a count of their own in the inventory. Without an inventory the count is
    // 0, which empties the slot below.
    const std::int32_t count =
        !inventory ? 0 : type == ::ItemType::Product ? inventory->GetCountContruction(itemID) : inventory->GetCount(itemID);
    SetCount(count);
    if (count > 0) return;
    if (type == ::ItemType::Product)
        if (::PlayerContruction* placement = Placement()) placement->DeactiveContruction();
    // Has to be tested before ClearInfor, which resets isSelected.
    if (isSelected)
        if (pThirdPersonController* player = Player())
            player->CustomItemOnRightHand(::ItemType::None, GlobalItemID::None);
    ClearInfor();
    if (::InGamePanel* hud = InGamePanel_()) hud->ActivateButton();
}

// Builds a new item instead of handing out the inventory's entry, so changing the result leaves
// the real stack alone.
std::shared_ptr<InventoryItem> SlotCustom::GetItemSnapshot() const {
    std::int32_t count = 1;
    if (type == ::ItemType::Food || type == ::ItemType::Fuel || type == ::ItemType::Trading) {
        ::PlayerInventory* inventory = Inventory();
        count = inventory ? inventory->GetCount(itemID) : 0;
    }
    return std::make_shared<InventoryItem>(InventoryItem{type, itemID, count});
}

}  // namespace Tarnwick
