/*
 * Holds one offer and carries out its trade. SetInfor with a row copies the offer into the slot's
 * fields and shows it, ClearOffer empties and hides it, and Trading works from those fields alone.
 * Delivery depends on the kind of item: bag, construction, weapon or anything else. Once the price
 * check has passed, every outcome ends by refreshing the panel's numbers.
 */
#include "game/ui/NoelEvent/TradingNoelSlot.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/ui/UIMainManager/UIMainManager.h"

using Tarnwick::GameManager;

// Safe to repeat: the button is bound once, and a row that already has an offer keeps it.
void TradingNoelSlot::SetInfor() {
    if (!bound_ && TraddingBtn) {
        engine::Ref<TradingNoelSlot> self(this);
        TraddingBtn->onClick.AddListener([self] {
            if (self) self->Trading();
        });
        bound_ = true;
    }
    if (!hasOffer_) ClearOffer();
}

// Leaves the price colour alone; the panel calls UpdateState through UpdateNumber once the rows
// are filled.
void TradingNoelSlot::SetInfor(const RawTradingNoel& offer) {
    GameManager* gm = GameManager::Instance();
    if (Icon && gm) Icon->SetSprite(gm->GetItemSprite(offer.Id));
    if (ballNumber) ballNumber->SetText(std::to_string(offer.RequiredBall));
    requireball = offer.RequiredBall;
    type = offer.itemType;
    item = offer.Id;
    Qty = offer.ProductQty;
    if (Qty_text) Qty_text->SetText("x" + std::to_string(offer.ProductQty));
    hasOffer_ = true;
    gameObject()->SetActive(true);
}

void TradingNoelSlot::ClearOffer() {
    // Its defaults would trade for nothing.
    hasOffer_ = false;
    requireball = 0;
    type = ItemType::None;
    item = GlobalItemID::None;
    Qty = 0;
    gameObject()->SetActive(false);
}

// Uses the same comparison as Trading: at a price of 5, 4 balls give the Warning colour and 5 give
// the normal one.
void TradingNoelSlot::UpdateState() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    const int balls = inventory ? inventory->GetCount(GlobalItemID::Christmast_Ball) : 0;
    if (ballNumber) ballNumber->SetColor(balls < requireball ? Warning : origin);
}

void TradingNoelSlot::Trading() {
    if (!hasOffer_) return;
    GameManager* gm = GameManager::Instance();
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    UIMainManager* root = UIMainManager::Instance();
    NoelEventPanel* panel = root ? root->noelEventPanel.get() : nullptr;
    if (!gm || !inventory) return;
    // Checked before anything changes, so the branches below can call pay without looking at the
    // balance again.
    if (inventory->GetCount(GlobalItemID::Christmast_Ball) < requireball) return;
    auto refresh = [panel] {
        if (panel) panel->UpdateNumber();
    };
    // Called only before pay, so a refused trade costs no balls.
    auto refuse = [&](const char* message) {
        if (panel) panel->ShowWarning(message, 3, 0.2f);
        refresh();
    };
    // Each branch calls this itself, after its own reasons to refuse have been ruled out.
    auto pay = [&] { inventory->ConsumeItem(GlobalItemID::Christmast_Ball, requireball); };
    // The balls and the item reach the store together.
    Tarnwick::PrefsFlushScope flush;
    if (type == ItemType::Bag) {
        const RawBag* bag = gm->GetBagData(item);
        if (!bag) {
            engine::EngineLog::Warningf("[TradingNoelSlot] no bag row for {}; the trade is refused", ToString(item));
            refresh();
            return;
        }
        // A bag sets the slot count and does not add to it. With 20 slots, a bag of 20 is refused,
        // while a bag of 25 makes the total 25, not 45.
        if (bag->SlotNumber <= inventory->SlotNumber) {
            refuse("You already own this bag.");
            return;
        }
        inventory->SlotNumber = bag->SlotNumber;
        if (root && root->inGamePanel) root->inGamePanel->PlayUpgradeEffect();
        pay();
        inventory->SaveInventory();
    } else if (GameManager::ItemInBagPanel(item)) {
        if (IdConverter::IsContructionID(item)) {
            // Constructions wait in their own list to be placed.
            pay();
            // A quantity of 0 or less still gives one piece, and 3 stays 3. The entry is stored as
            // Product whatever type the offer has.
            inventory->AddContruction(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{ItemType::Product, item, std::max(Qty, 1)}));
        } else {
            // An owned weapon (the frozen shuriken included) is refused: no refill, no price.
            if (inventory->WeaponContant(item)) {
                refuse("You can't receive any more");
                return;
            }
            pay();
            // Weapons come singly; the offer's quantity is not used here.
            inventory->AddWeapon(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{type, item, 1}));
            inventory->SaveInventory();
        }
    } else {
        // Adds first and pays after, the reverse of the other branches, because the add itself can
        // fail and must then cost nothing.
        if (!inventory->AddItembyQty(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{type, item, Qty}), Qty)) {
            refresh();
            return;
        }
        pay();
        inventory->SaveInventory();
    }
    // The popup borrows the row's own picture. Without an Icon it is skipped, but the trade
    // stands.
    if (root && root->traddingSucessPanel && Icon) root->traddingSucessPanel->SetUp(Icon->sprite());
    refresh();
}
