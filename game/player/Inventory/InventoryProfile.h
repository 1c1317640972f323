#pragma once
// The saved inventory record, written as JSON under "P_I" on every inventory change and read
// back when the game scene starts. Its pet and vehicle members are written as they stand (empty
// in every record the inventory builds) and never read: the saved profile keeps those under
// keys of their own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Profiles/PetVehicleProfile.h"
#include "game/player/Inventory/InventoryItem.h"

namespace Tarnwick {

class InventoryProfile : public PetVehicleProfile {
public:
    // Entries are shared: the inventory's lists and a record built from them hold the same ones.
    using ItemList = std::vector<std::shared_ptr<InventoryItem>>;

    static constexpr std::int32_t kDefaultSlotNumber = 16;
    // The first axe, which a new game starts with and an empty weapon list is saved as.
    static std::shared_ptr<InventoryItem> DefaultAxe();

    std::int32_t SlotNumber = 0;
    std::int32_t SlotBonus = 0;
    ItemList Inventory;
    ItemList Weapon;
    ItemList Contruction;

    InventoryProfile() = default;
    // New lists over the given entries; an empty weapon list becomes the default axe alone.
    InventoryProfile(std::int32_t slotNumber, std::int32_t slotBonus, const ItemList& inventory, const ItemList& weapon,
                     const ItemList& contruction);

    // Writes "P_I" and flushes.
    void Save() const;
    // The stored record, or a new game's inventory when there is none. A record that cannot be
    // read keeps what it can: a bad member takes its default and a bad entry is dropped.
    static InventoryProfile Load();

    std::string ToJson() const;
    static InventoryProfile FromJson(std::string_view text);

    std::int32_t GetSlotNumber() const { return SlotNumber; }
    const ItemList& GetInventory() const { return Inventory; }
    const ItemList& GetWeapon() const { return Weapon; }

private:
    static constexpr std::string_view KEY = "P_I";
};

}  // namespace Tarnwick
