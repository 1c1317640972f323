#pragma once
// What the survivor carries: counted stacks (against a capacity in units), weapons and crafted
// constructions. Every change is saved at once as "P_I"; the quick bar, the capacity text and
// the open panels (through one reused UpdateInventoryEvent) follow each change.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "game/core/Data/Raw/RawRequiredMaterial.h"
#include "game/core/Event/UpdateInventoryEvent.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/core/Profiles/SaturatingAdd.h"
#include "game/player/Inventory/InventoryProfile.h"

class PlayerInventory : public engine::Component {
public:
    using InventoryItem = Tarnwick::InventoryItem;
    using ItemPtr = std::shared_ptr<InventoryItem>;
    using ItemList = Tarnwick::InventoryProfile::ItemList;

    std::int32_t SlotNumber = 0;
    std::int32_t SlotBonus = 0;
    ItemList Inventory;
    ItemList Weapon;
    ItemList contruction;
    std::unique_ptr<UpdateInventoryEvent> e;

    // Loading and saving.
    virtual void LoadInventory();
    void SaveInventory();

    // Capacity, in units of the stacks; the sums saturate.
    std::int32_t TotalSlot() const;
    std::int32_t MaxSlot() const;
    bool FullSlot() const { return TotalSlot() >= MaxSlot(); }
    std::string CurrerntSlot() const;
    void AddBonusSlot();
    void AddBonusSlotMore(std::int32_t count);

    // Adding. A caller's entry becomes the stack itself.
    bool AddItem(const ItemPtr& item);
    bool AddItembyQty(const ItemPtr& item, std::int32_t quantity);
    void AddItemMore(GlobalItemID id, ItemType type, std::int32_t quantity);
    template <class TEnum>
    void AddItemByType(ItemType type, TEnum value);
    void AddWeapon(const ItemPtr& item);
    void AddContruction(const ItemPtr& item);

    // Removing.
    void ConsumeItem(GlobalItemID id);
    void ConsumeItem(GlobalItemID id, std::int32_t quantity);
    bool RemoveItem(const ItemPtr& item);
    void ReduceItem(const ItemPtr& item);
    bool RemoveContruction(GlobalItemID id, std::int32_t quantity);
    bool HasContruction(GlobalItemID id, std::int32_t quantity) const;

    // Queries.
    std::int32_t GetCount(GlobalItemID id) const;
    std::int32_t GetCountContruction(GlobalItemID id) const;
    bool EnoughQuantity(const RawRequiredMaterial& row) const;
    // A family id (or a GlobalItemID): None answers a fresh NoneItem, else the first stack or null.
    template <class T>
    ItemPtr GetItemByID(T id) const {
        const GlobalItemID g = IdConverter::ToGlobalID(id);
        if (g == GlobalItemID::None) return NoneItem();
        return FindIn(Inventory, g);
    }
    template <class T>
    ItemPtr GetItemWPByID(T id) const {
        const GlobalItemID g = IdConverter::ToGlobalID(id);
        if (g == GlobalItemID::None) return NoneItem();
        return FindIn(Weapon, g);
    }
    ItemPtr GetFLItemByID(GlobalItemID id) const;
    static ItemPtr NoneItem();
    bool WeaponContant(GlobalItemID id) const { return FindIn(Weapon, id) != nullptr; }
    ItemPtr GetWeaponByID(GlobalItemID id) const { return FindIn(Weapon, id); }
    ItemPtr GetContructionByID(GlobalItemID id) const { return FindIn(contruction, id); }
    bool CheckHaveFood(FoodID id) const;
    bool CheckHaveFuel(FuelID id) const;
    bool CheckHaveTrading(TradingItemID id) const;
    static int GetTypeOrder(ItemType type);
    void SortWeapon();

    // Family match of a stack's id; an id outside the family is no match.
    template <class TEnum>
    static bool MatchID(GlobalItemID id, ItemType type, TEnum value);

private:
    static ItemPtr FindIn(const ItemList& list, GlobalItemID id);
    void SortInventory();
    void SortContruction();
    UpdateInventoryEvent& Event();
    void RaiseEvent();
    void UpdateText();
    void HandleData();
    void QuickBarItemAdded(const ItemPtr& item);
};

template <class TEnum>
bool PlayerInventory::MatchID(GlobalItemID id, ItemType type, TEnum value) {
    auto same = [&](auto converted) {
        using C = std::remove_cvref_t<decltype(*converted)>;
        if constexpr (std::is_same_v<C, TEnum>)
            return converted.has_value() && *converted == value;
        else
            return false;
    };
    switch (type) {
        case ItemType::Trading: return same(IdConverter::TryConvert<TradingItemID>(id));
        case ItemType::Fuel: return same(IdConverter::TryConvert<FuelID>(id));
        case ItemType::Food: return same(IdConverter::TryConvert<FoodID>(id));
        default: return false;
    }
}

template <class TEnum>
void PlayerInventory::AddItemByType(ItemType type, TEnum value) {
    // Copies of the entries: the quick bar and the listeners may replace the list.
    ItemPtr found;
    for (const ItemPtr& stack : Inventory)
        if (stack && stack->itemType == type && MatchID(stack->itemID, type, value)) {
            found = stack;
            break;
        }
    Tarnwick::PrefsFlushScope scope;
    if (found) {
        found->number = Tarnwick::SaturatingAdd(found->number, 1);
        QuickBarItemAdded(found);
    } else {
        AddItem(std::make_shared<InventoryItem>(InventoryItem{type, IdConverter::ToGlobalID(value), 1}));
    }
    SortInventory();
    Event();
    UpdateText();
    SaveInventory();
    RaiseEvent();
}
