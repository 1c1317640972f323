/*
 * Holds the survivor's stacks, weapons and constructions in memory and passes changes on to the
 * saved record, the HUD and the event listeners. Changing methods usually look an entry up by id
 * with FindIn, adjust its count or the list, then save and notify; ConsumeItem sends emptied
 * stacks through RemoveItem. Entries are shared pointers, so a caller's object can become the
 * stored one and later changes show through both. Capacity counts units in Inventory alone:
 * weapons and constructions take no room. HUD calls are skipped when there is no HUD, so the data
 * methods work without one.
 */
#include "game/player/PlayerInventory/PlayerInventory.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/core/Managers/GameManager.h"
#include "game/player/Item/BulletCount.h"
#include "game/player/Item/QuickBarManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/player/Lookups.h"
#include "packages/core/EventManager/EventManager.h"

namespace {

using Tarnwick::lookup::Hud;

using Tarnwick::PrefsFlushScope;
using Tarnwick::SaturatingAdd;


// Entries of count 0 or less (an edited record) would be stacks that weigh nothing.
PlayerInventory::ItemList Counted(const PlayerInventory::ItemList& list, const char* what) {
    // Null entries are dropped silently, the others with a warning; what is kept are the same
    // shared objects, not copies.
    PlayerInventory::ItemList kept;
    for (const auto& item : list) {
        if (!item) continue;
        if (item->number <= 0) {
            engine::EngineLog::Warningf("preferences: \"P_I\" {} entry {} with count {} dropped", what,
                                        ToString(item->itemID), item->number);
            continue;
        }
        kept.push_back(item);
    }
    return kept;
}

}  // namespace

void PlayerInventory::LoadInventory() {
    Tarnwick::InventoryProfile p = Tarnwick::InventoryProfile::Load();
    SlotNumber = p.SlotNumber;
    SlotBonus = p.SlotBonus;
    Inventory = Counted(p.Inventory, "Inventory");
    // Weapons skip the count filter, so an entry with count 0 survives loading.
    Weapon = std::move(p.Weapon);
    contruction = Counted(p.Contruction, "Contruction");
    InGamePanel* hud = Hud();
    // Lists and capacity are in place before the HUD is told, so whatever it reads back is the
    // loaded state.
    if (hud && hud->quickBarManager) hud->quickBarManager->SetInfor();
    UpdateText();
    HandleData();
}

void PlayerInventory::SaveInventory() {
    Tarnwick::InventoryProfile(SlotNumber, SlotBonus, Inventory, Weapon, contruction).Save();
}

std::int32_t PlayerInventory::TotalSlot() const {
    // Units are summed, not entries: stacks of 5 and 7 take 12 slots.
    std::int32_t total = 0;
    for (const auto& item : Inventory)
        if (item) total = SaturatingAdd(total, item->number);
    return total;
}

std::int32_t PlayerInventory::MaxSlot() const { return SaturatingAdd(SlotNumber, SlotBonus); }

// With 12 units carried, SlotNumber 15 and SlotBonus 5, this reads "12/20".
std::string PlayerInventory::CurrerntSlot() const { return fmt::format("{}/{}", TotalSlot(), MaxSlot()); }

void PlayerInventory::AddBonusSlot() { AddBonusSlotMore(2); }

void PlayerInventory::AddBonusSlotMore(std::int32_t count) {
    PrefsFlushScope scope;
    SlotBonus = SaturatingAdd(SlotBonus, count);
    UpdateText();
    SaveInventory();
}

bool PlayerInventory::AddItem(const ItemPtr& item) {
    // At 19 of 20 an item is still let in; at 20 of 20 the call returns false with nothing
    // changed.
    if (!item || FullSlot()) return false;
    PrefsFlushScope scope;
    if (ItemPtr stack = FindIn(Inventory, item->itemID)) {
        // An item for which isFL holds does not stack: the call still succeeds and notifies, but
        // the count stays.
        if (!Tarnwick::GameManager::isFL(stack->itemID)) stack->number = SaturatingAdd(stack->number, 1);
    } else {
        Inventory.push_back(item);
    }
    SortInventory();
    // Only makes sure the event object exists; listeners are told by RaiseEvent below, once the
    // change is saved.
    Event();
    SaveInventory();
    UpdateText();
    RaiseEvent();
    QuickBarItemAdded(item);
    return true;
}

bool PlayerInventory::AddItembyQty(const ItemPtr& item, std::int32_t quantity) {
    if (!item) return false;
    // The refusal comes before any list is touched, and it is silent when the interface or its
    // event panel is absent.
    if (SaturatingAdd(TotalSlot(), quantity) >= MaxSlot()) {
        if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->noelEventPanel)
            ui->noelEventPanel->ShowWarning("Your inventory does not have enough capacity for this quantity.", 3,
                                            0.2f);
        return false;
    }
    PrefsFlushScope scope;
    if (ItemPtr stack = FindIn(Inventory, item->itemID)) {
        if (!Tarnwick::GameManager::isFL(stack->itemID)) stack->number = SaturatingAdd(stack->number, quantity);
    } else {
        Inventory.push_back(item);
    }
    SortInventory();
    Event();
    SaveInventory();
    UpdateText();
    RaiseEvent();
    QuickBarItemAdded(item);
    return true;
}

void PlayerInventory::AddItemMore(GlobalItemID id, ItemType type, std::int32_t quantity) {
    PrefsFlushScope scope;
    // This add is not refused for lack of room. The bonus grows by the whole quantity, not just
    // the missing part: at 18 of 20, adding 5 would make 23, so MaxSlot becomes 25.
    if (SaturatingAdd(TotalSlot(), quantity) > MaxSlot()) AddBonusSlotMore(quantity);
    if (ItemPtr stack = FindIn(Inventory, id)) {
        if (!Tarnwick::GameManager::isFL(id)) stack->number = SaturatingAdd(stack->number, quantity);
    } else {
        Inventory.push_back(std::make_shared<InventoryItem>(InventoryItem{type, id, quantity}));
    }
    SortInventory();
    Event();
    SaveInventory();
    UpdateText();
    RaiseEvent();
}

void PlayerInventory::AddWeapon(const ItemPtr& item) {
    if (!item) return;
    PrefsFlushScope scope;
    // A second copy of an owned weapon is not stored, yet a gun still goes on to AddAmmo below.
    if (!WeaponContant(item->itemID)) Weapon.push_back(item);
    if (Tarnwick::GameManager::isGun(item->itemID)) {
        if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) gm->AddAmmo(item->itemID);
        if (InGamePanel* hud = Hud(); hud && hud->BulletCount) hud->BulletCount->UpdateAmmo();
    }
    Event();
    QuickBarItemAdded(item);
    RaiseEvent();
    SaveInventory();
}

void PlayerInventory::AddContruction(const ItemPtr& item) {
    if (!item) return;
    PrefsFlushScope scope;
    // The incoming entry's own number is added, where AddItem adds one: 2 in stock and an entry of
    // 3 make 5. No capacity check applies.
    if (ItemPtr entry = FindIn(contruction, item->itemID))
        entry->number = SaturatingAdd(entry->number, item->number);
    else
        contruction.push_back(item);
    SortContruction();
    Event();
    QuickBarItemAdded(item);
    RaiseEvent();
    SaveInventory();
}

bool PlayerInventory::RemoveContruction(GlobalItemID id, std::int32_t quantity) {
    ItemPtr entry = FindIn(contruction, id);
    // Checked before any change, so a shortage leaves the stock as it was: asking for 4 of 3
    // returns false.
    if (!entry || entry->number < quantity) return false;
    PrefsFlushScope scope;
    entry->number = SaturatingAdd(entry->number, -quantity);
    // The local pointer keeps the entry alive after the erase, so the quick bar below still
    // receives it, now with count 0.
    if (entry->number <= 0) std::erase(contruction, entry);
    Event();
    RaiseEvent();
    QuickBarItemAdded(entry);
    SaveInventory();
    return true;
}

bool PlayerInventory::HasContruction(GlobalItemID id, std::int32_t quantity) const {
    ItemPtr entry = FindIn(contruction, id);
    return entry && entry->number >= quantity;
}

void PlayerInventory::ConsumeItem(GlobalItemID id) {
    // FindIn returns its own shared pointer, so the stack outlives its removal from the list and
    // can reach the quick bar with count 0.
    ItemPtr stack = FindIn(Inventory, id);
    if (!stack) return;
    PrefsFlushScope scope;
    stack->number = SaturatingAdd(stack->number, -1);
    if (stack->number <= 0) RemoveItem(stack);
    QuickBarItemAdded(stack);
    UpdateText();
    SaveInventory();
}

void PlayerInventory::ConsumeItem(GlobalItemID id, std::int32_t quantity) {
    ItemPtr stack = FindIn(Inventory, id);
    if (!stack) return;
    PrefsFlushScope scope;
    // Taking more than is there is not refused: 3 minus 5 gives -2 and the stack is removed. A
    // caller that needs the full amount must check GetCount first.
    stack->number = SaturatingAdd(stack->number, -quantity);
    if (stack->number <= 0) RemoveItem(stack);
    UpdateText();
    QuickBarItemAdded(stack);
    SaveInventory();
}

bool PlayerInventory::RemoveItem(const ItemPtr& item) {
    PrefsFlushScope scope;
    const ItemPtr keep = item;  // the caller's reference may point into the list
    // Matches by pointer, not by id, so an equal item held in another object is not removed and
    // the result is false. The refreshes and the save below run either way.
    const bool removed = keep && std::erase(Inventory, keep) > 0;
    if (removed) Inventory.shrink_to_fit();
    Event();
    RaiseEvent();
    UpdateText();
    HandleData();
    SaveInventory();
    return removed;
}

void PlayerInventory::ReduceItem(const ItemPtr& item) {
    if (!item) return;
    PrefsFlushScope scope;
    // Changes the object passed in without a lookup, so it must be the stored stack for the
    // carried total to follow.
    item->number = SaturatingAdd(item->number, -1);
    UpdateText();
    // The record on disk stays current; the quick bar removes an emptied stack afterwards.
    SaveInventory();
}

std::int32_t PlayerInventory::GetCount(GlobalItemID id) const {
    ItemPtr stack = FindIn(Inventory, id);
    return stack ? stack->number : 0;
}

std::int32_t PlayerInventory::GetCountContruction(GlobalItemID id) const {
    ItemPtr entry = FindIn(contruction, id);
    return entry ? entry->number : 0;
}

bool PlayerInventory::EnoughQuantity(const RawRequiredMaterial& row) const {
    // An absent stack fails even a row that asks for 0.
    ItemPtr stack = FindIn(Inventory, row.matID);
    return stack && stack->number >= row.Qty;
}

PlayerInventory::ItemPtr PlayerInventory::GetFLItemByID(GlobalItemID id) const {
    // None yields an empty item while an id not owned yields null, so callers still have to check
    // for null.
    if (id == GlobalItemID::None) return NoneItem();
    return FindIn(Weapon, id);
}

PlayerInventory::ItemPtr PlayerInventory::NoneItem() {
    // A new object on each call, so a caller that changes it affects no other.
    return std::make_shared<InventoryItem>(InventoryItem{ItemType::None, GlobalItemID::None, 0});
}

bool PlayerInventory::CheckHaveFood(FoodID id) const {
    // An id outside the food family converts to an empty optional, which equals no FoodID. The
    // stack's count is not looked at; the fuel and trading checks below work the same way.
    for (const auto& s : Inventory)
        if (s && s->itemType == ItemType::Food && IdConverter::TryConvert<FoodID>(s->itemID) == id) return true;
    return false;
}

bool PlayerInventory::CheckHaveFuel(FuelID id) const {
    for (const auto& s : Inventory)
        if (s && s->itemType == ItemType::Fuel && IdConverter::TryConvert<FuelID>(s->itemID) == id) return true;
    return false;
}

bool PlayerInventory::CheckHaveTrading(TradingItemID id) const {
    for (const auto& s : Inventory)
        if (s && s->itemType == ItemType::Trading && IdConverter::TryConvert<TradingItemID>(s->itemID) == id)
            return true;
    return false;
}

int PlayerInventory::GetTypeOrder(ItemType type) {
    switch (type) {
        case ItemType::Food: return 0;
        case ItemType::Fuel: return 1;
        case ItemType::Trading: return 2;
        // Types not listed sort after trading items, and among themselves by item id.
        default: return 999;
    }
}

void PlayerInventory::SortWeapon() {
    ItemList sorted = Weapon;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->itemID < b->itemID; });
    Weapon = std::move(sorted);
}

PlayerInventory::ItemPtr PlayerInventory::FindIn(const ItemList& list, GlobalItemID id) {
    for (const auto& item : list)
        if (item && item->itemID == id) return item;
    return nullptr;
}

void PlayerInventory::SortInventory() {
    // Null entries are left out first because the comparison dereferences both sides.
    ItemList sorted;
    sorted.reserve(Inventory.size());
    for (const auto& item : Inventory)
        if (item) sorted.push_back(item);
    std::stable_sort(sorted.begin(), sorted.end(), [](const ItemPtr& a, const ItemPtr& b) {
        // The type group decides before the id: a fuel stack follows a food stack even when its id
        // is smaller.
        const int oa = GetTypeOrder(a->itemType), ob = GetTypeOrder(b->itemType);
        if (oa != ob) return oa < ob;
        return a->itemID < b->itemID;
    });
    Inventory = std::move(sorted);
}

void PlayerInventory::SortContruction() {
    ItemList sorted;
    sorted.reserve(contruction.size());
    for (const auto& item : contruction)
        if (item) sorted.push_back(item);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->itemID < b->itemID; });
    contruction = std::move(sorted);
}

UpdateInventoryEvent& PlayerInventory::Event() {
    if (!e) e = std::make_unique<UpdateInventoryEvent>();
    return *e;
}

void PlayerInventory::RaiseEvent() { Ostrel::Core::EventManager::Instance().Raise(Event()); }

void PlayerInventory::UpdateText() {
    if (InGamePanel* hud = Hud()) hud->UpdateText();
}

void PlayerInventory::HandleData() {
    if (InGamePanel* hud = Hud()) hud->HandleData();
}

// Also called after consuming or removing, so the item may carry a reduced count or 0;
// HandleItemAdded has to cope with that as well as with additions.
void PlayerInventory::QuickBarItemAdded(const ItemPtr& item) {
    InGamePanel* hud = Hud();
    if (hud && hud->quickBarManager && item) hud->quickBarManager->HandleItemAdded(item);
}
