/*
 * Decides which slot an item goes to and which slot comes into hand. Axes, guns, other weapons and
 * flashlights have slots of their own; the rest refresh the slot that already holds them, take the
 * first free one, or push the bar to the right. SaveProfile prunes the slots and stores their ids,
 * and LoadProfile rebuilds the bar by looking those ids up in the inventory, which supplies the
 * counts.
 */
#include "game/player/Item/QuickBarManager.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/player/Item/QuickBarProfile.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/player/Lookups.h"

namespace Tarnwick {
namespace {

using Tarnwick::lookup::Inventory;


}  // namespace

// Null for an index out of range as well as for an unset slot, so a caller can pass in
// FindItemOnBar's -1 directly.
SlotCustom* QuickBarManager::Slot(int i) const {
    if (i < 0 || i >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<std::size_t>(i)].get();
}

void QuickBarManager::Switch(int index) {
    UIMainManager* ui = UIMainManager::Instance();
    if (ui && ui->inGamePanel) ui->inGamePanel->Switch(index);
}

// Unbinding first lets a repeated enable start from no bindings. The key is Alpha1 plus the index,
// so slot 0 answers to key 1 and slot 6 to key 7; the limit of nine keeps the sum within the digit
// keys.
void QuickBarManager::OnEnable() {
    keys_.UnbindAll();
    for (int i = 0; i < static_cast<int>(slots.size()) && i < 9; ++i) {
        SlotCustom* slot = Slot(i);
        auto* button = slot ? slot->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + i);
        keys_.Bind(key, "Quick-bar slot " + std::to_string(i + 1), {engine::Ref<engine::Button>(button)});
    }
}

// LoadProfile touches only as many slots as the profile has ids, so all are cleared first; a slot
// beyond those would otherwise keep its old item.
void QuickBarManager::SetInfor() {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (SlotCustom* slot = Slot(i)) slot->ClearInfor();
    LoadProfile();
}

void QuickBarManager::LoadProfile() {
    const QuickBarProfile profile = QuickBarProfile::Load();
    ::PlayerInventory* inventory = Inventory();
    for (std::size_t i = 0; i < profile.slotIDs.size(); ++i) {
        SlotCustom* slot = Slot(static_cast<int>(i));
        // A bar with fewer slots than the profile has ids ends the load here.
        if (!slot) break;
        const GlobalItemID id = profile.slotIDs[i];
        if (id == GlobalItemID::None || !inventory) {
            slot->ClearInfor();
            continue;
        }
        std::shared_ptr<InventoryItem> entry;
        // Weapons and items that isFL accepts are looked up among the weapons. Other ids are tried
        // as constructions first and as ordinary items second. An id the inventory does not return
        // leaves its slot empty.
        if (IdConverter::IsWeaponID(id) || GameManager::isFL(id))
            entry = inventory->GetWeaponByID(id);
        else if (!(entry = inventory->GetContructionByID(id)))
            entry = inventory->GetItemByID(id);
        if (entry)
            slot->SetInfor(*entry);
        else
            slot->ClearInfor();
    }
    // Comes last, so slot 0 already has its loaded item when the panel switches to it.
    Switch(0);
}

// The pruning has to come first, because the profile is built from the slots as they stand: a slot
// cleared there is saved as None.
void QuickBarManager::SaveProfile() {
    CheckAllItemOnQuickBar();
    QuickBarProfile(*this).Save();
}

void QuickBarManager::HandleItemAdded(const ItemPtr& item) {
    if (!item) return;
    // While this scope is open, the flush that SaveProfile requests is left to it.
    PrefsFlushScope scope;
    if (item->itemType == ::ItemType::Weapon)
        InsertWeapon(item);
    else
        InsertNormalItem(item);
    SaveProfile();
}

void QuickBarManager::HandleItemAddFromInventory(const ItemPtr& item) {
    if (!item) return;
    PrefsFlushScope scope;
    if (GameManager::isFL(item->itemID)) {
        InsertFlashLight(item);
        return;
    }
    InsertItemFromInventory(item);
    SaveProfile();
}

void QuickBarManager::HandleItemRemoved(const ItemPtr& item) {
    if (!item) return;
    PrefsFlushScope scope;
    // The item's number is taken as what remains: at 3 the text becomes "x3", at 0 the slot is
    // cleared and the first slot is selected instead.
    if (SlotCustom* slot = Slot(FindItemOnBar(item->itemID))) {
        if (item->number <= 0) {
            slot->ClearInfor();
            if (SlotCustom* first = Slot(0)) first->SelectItem();
        } else if (slot->txtNum) {
            slot->txtNum->SetText("x" + std::to_string(item->number));
        }
    }
    SaveProfile();
}

// Gives the lowest index at which an ordinary item may be placed. Slots 0 to 2 are passed over
// only while they hold weapons, and slot 3 only while it holds an item isFL accepts. With weapons
// in 0 and 1 and slot 2 empty the result is 2; with all four held by their own kinds it is 4. A
// slot holding another kind is returned too, so the result need not be free.
int QuickBarManager::FindStartIndex(GlobalItemID) const {
    auto open = [this](int i, auto holdsKind) {
        SlotCustom* s = Slot(i);
        return !s || !s->isUsed || !holdsKind(*s);
    };
    auto weapon = [](const SlotCustom& s) { return s.type == ::ItemType::Weapon; };
    if (open(0, weapon)) return 0;
    if (open(1, weapon)) return 1;
    if (open(2, weapon)) return 2;
    if (open(3, [](const SlotCustom& s) { return GameManager::isFL(s.itemID); })) return 3;
    return 4;
}

// Unused slots do not match, even for None. An index other than -1 has a slot behind it, and
// callers use that slot without a null test.
int QuickBarManager::FindItemOnBar(GlobalItemID id) const {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (SlotCustom* s = Slot(i); s && s->isUsed && s->itemID == id) return i;
    return -1;
}

// A negative start counts as 0. Missing slots are passed over, so here too a result other than -1
// can be used without a null test.
int QuickBarManager::FindFirstFreeIndex(int start) const {
    for (int i = std::max(start, 0); i < static_cast<int>(slots.size()); ++i)
        if (SlotCustom* s = Slot(i); s && !s->isUsed) return i;
    return -1;
}

// Works from the right end so that each item is read before its slot is overwritten. With a full
// bar and start 4, slot 6 takes the item of slot 5, slot 5 that of slot 4, and slot 4 is emptied;
// the item that was in slot 6 falls off.
void QuickBarManager::ShiftRightFrom(int start) {
    const int last = static_cast<int>(slots.size()) - 1;
    if (start < 0 || start > last) return;
    for (int i = last; i > start; --i) {
        SlotCustom* to = Slot(i);
        SlotCustom* from = Slot(i - 1);
        if (!to) continue;
        if (from && from->isUsed)
            to->SetInfor(*from->GetItemSnapshot());
        else
            to->ClearInfor();
    }
    if (SlotCustom* s = Slot(start)) s->ClearInfor();
}

bool QuickBarManager::ItemInBagPanel(GlobalItemID id) { return GameManager::ItemInBagPanel(id); }

// Items that ItemInBagPanel accepts stay whatever their count. For the others a missing inventory
// counts as having none.
void QuickBarManager::CheckAllItemOnQuickBar() {
    ::PlayerInventory* inventory = Inventory();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        SlotCustom* s = Slot(i);
        if (!s || ItemInBagPanel(s->itemID)) continue;
        if (!inventory || inventory->GetCount(s->itemID) <= 0) s->ClearInfor();
    }
}

// A missing slot counts as unused, so the bar is not full then.
bool QuickBarManager::FullSlot() const {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (SlotCustom* s = Slot(i); !s || !s->isUsed) return false;
    return true;
}

// Each branch picks a target, and the last line brings it into hand. Axes and guns replace
// whatever their slot holds; another weapon replaces slot 1 unless it is already on the bar.
// Shields are not placed at all.
void QuickBarManager::InsertWeapon(const ItemPtr& item) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->itemIsShield(item->itemID)) return;
    int target;
    if (gm && gm->itemIsAxe(item->itemID)) {
        target = SLOT_Axe;
        if (SlotCustom* s = Slot(target)) s->SetInfor(*item);
    } else if (GameManager::isGun(item->itemID)) {
        target = SLOT_GUN;
        if (SlotCustom* s = Slot(target)) s->SetInfor(*item);
    } else if (int f = FindItemOnBar(item->itemID); f >= 0) {
        target = f;
        if (SlotCustom* s = Slot(f)) s->UpdateNumberFromInventory();
    } else {
        target = SLOT_WEAPON;
        if (SlotCustom* s = Slot(target)) s->SetInfor(*item);
    }
    Switch(target);
}

void QuickBarManager::InsertFlashLight(const ItemPtr& item) {
    if (SlotCustom* s = Slot(SLOT_FLashLight)) s->SetInfor(*item);
    Switch(SLOT_FLashLight);
}

void QuickBarManager::InsertNormalItem(const ItemPtr& item) {
    if (GameManager::isFL(item->itemID)) {
        InsertFlashLight(item);
        return;
    }
    const int start = FindStartIndex(item->itemID);
    // An item already on the bar keeps its slot. The refresh takes the count from the inventory,
    // not from the item passed in, and may clear the slot.
    if (const int f = FindItemOnBar(item->itemID); f >= 0) {
        SlotCustom* s = Slot(f);
        s->UpdateNumberFromInventory();
        if (item->itemType == ::ItemType::Product || item->itemType == ::ItemType::Weapon) s->SelectItem();
        return;
    }
    // A used-up entry that is not on the bar has nothing to place.
    if (item->number <= 0) return;
    const int free = FindFirstFreeIndex(start);
    // Nothing is free from start onwards, so the shift empties slot start for the new item at the
    // cost of the last one.
    if (free < 0) {
        ShiftRightFrom(start);
        if (SlotCustom* s = Slot(start)) s->SetInfor(*item);
        Switch(start);
        return;
    }
    SlotCustom* s = Slot(free);
    s->SetInfor(*item);
    switch (item->itemType) {
        case ::ItemType::Weapon: Switch(free); break;
        case ::ItemType::Product: s->SelectItem(); break;
        // Other kinds come into hand only if the hand is empty or holds something outside the bag
        // panel, so a pickup does not displace a bag-panel item. Without a player the hand counts
        // as empty.
        default: {
            GameController* hub = GameController::Instance();
            pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
            const GlobalItemID held = player ? player->currItemRH : GlobalItemID::None;
            if (held == GlobalItemID::None || !ItemInBagPanel(held)) s->SelectItem();
        }
    }
}

// Places items as InsertNormalItem does, but selects a found or newly placed item whatever its
// kind.
void QuickBarManager::InsertItemFromInventory(const ItemPtr& item) {
    const int start = FindStartIndex(item->itemID);
    if (const int f = FindItemOnBar(item->itemID); f >= 0) {
        SlotCustom* s = Slot(f);
        s->UpdateNumberFromInventory();
        s->SelectItem();
        return;
    }
    if (item->number <= 0) return;
    const int free = FindFirstFreeIndex(start);
    if (free < 0) {
        ShiftRightFrom(start);
        if (SlotCustom* s = Slot(start)) s->SetInfor(*item);
        Switch(start);
        SaveProfile();
        return;
    }
    SlotCustom* s = Slot(free);
    s->SetInfor(*item);
    s->SelectItem();
}

}  // namespace Tarnwick
