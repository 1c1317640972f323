#include "game/core/Item/IdConverter.h"

#include <stdexcept>
#include <string>

namespace {
using ItemTypeMap = std::array<ItemType, 256>;

// Enters every member of a family except "None"; a later family replaces an earlier entry,
// and a member GlobalItemID lacks (FuelID::OilBarrel) is skipped.
template <ReflectedEnum F>
constexpr void RegisterEnum(ItemTypeMap& map, ItemType type) {
    for (const auto& e : EnumEntries<F>()) {
        if (e.name == "None") continue;
        if (auto global = ParseEnum<GlobalItemID>(e.name)) map[static_cast<std::size_t>(*global)] = type;
    }
}

constexpr ItemTypeMap BuildItemTypeMap() {
    ItemTypeMap map{};
    map.fill(ItemType::None);
    // Product, construction and flashlight ids are left out on purpose: crafted things have no
    // item type of their own, and flashlights come in through OtherItemID.
    RegisterEnum<WeaponID>(map, ItemType::Weapon);
    RegisterEnum<FoodID>(map, ItemType::Food);
    RegisterEnum<FuelID>(map, ItemType::Fuel);
    RegisterEnum<TradingItemID>(map, ItemType::Trading);
    RegisterEnum<OtherItemID>(map, ItemType::Other);
    RegisterEnum<BagID>(map, ItemType::Bag);
    map[static_cast<std::size_t>(GlobalItemID::None)] = ItemType::None;
    return map;
}
}  // namespace

constinit const std::array<ItemType, 256> IdConverter::_itemTypeMap = BuildItemTypeMap();

ItemType IdConverter::GetItemType(GlobalItemID id) { return _itemTypeMap[static_cast<std::size_t>(id)]; }

void IdConverter::ThrowNotA(GlobalItemID id, std::string_view family) {
    throw std::invalid_argument(ToString(id) + " is not a " + std::string(family));
}
