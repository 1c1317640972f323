/*
 * Adds one named item to a map held as JSON. The id must be a member of the chosen family's enum
 * and of GlobalItemID, and both lookups finish before the map is touched, so a rejected id leaves
 * it unchanged. The entry then goes to the end of `items`, which is created when absent.
 */
#include "tools/SceneTools/ItemSpawnAssistant.h"

#include "game/core/Item/FoodID.h"
#include "game/core/Item/FuelID.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/TradingItemID.h"
#include "game/core/Item/WeaponID.h"

namespace {
template <ReflectedEnum E>
bool Known(const std::string& id, bool& none) {
    auto value = ParseEnum<E>(id);
    if (!value) return false;
    none = id == "None";
    return true;
}
}  // namespace

bool ItemSpawnAssistant::SpawnItem(scenetools::Json& map, Family family, const std::string& id, double x, double z,
                                   bool& placed, std::string& error) {
    placed = false;
    bool none = false;
    bool known = false;
    const char* familyName = "";
    switch (family) {
        case Family::Weapon: known = Known<WeaponID>(id, none), familyName = "WeaponID"; break;
        case Family::Food: known = Known<FoodID>(id, none), familyName = "FoodID"; break;
        case Family::Fuel: known = Known<FuelID>(id, none), familyName = "FuelID"; break;
        case Family::Trading: known = Known<TradingItemID>(id, none), familyName = "TradingItemID"; break;
    }
    if (!known) {
        error = id + ": no " + std::string(familyName) + " member of that name";
        return false;
    }
    // None is a valid member that places nothing, so it ends here, before `items` could be
    // created.
    if (none) return true;
    if (!ParseEnum<GlobalItemID>(id)) {
        error = id + ": no GlobalItemID member of that name, so the map cannot hold it";
        return false;
    }
    auto items = map.find("items");
    if (items == map.end()) {
        map["items"] = scenetools::Json::array();
        // Looked up again because adding a member to an ordered object can move its storage, and
        // the old iterator was the end position anyway.
        items = map.find("items");
    }
    if (!items->is_array()) {
        error = "items: not a list";
        return false;
    }
    scenetools::Json item = scenetools::Json::object();
    item["id"] = id;
    item["x"] = x;
    item["z"] = z;
    items->push_back(std::move(item));
    placed = true;
    return true;
}
