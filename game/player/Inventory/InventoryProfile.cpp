/*
 * Turns the inventory into a JSON record in the preferences and back. Saving serialises the lists,
 * stores the text and requests a flush; loading parses that text and repairs it member by member,
 * so one bad value does not cost the others. Lists that pass through the five-argument constructor
 * or ReadList hold no null entries, but the members are public, and WriteList checks again.
 */
#include "game/player/Inventory/InventoryProfile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PrefsFlushScope.h"

namespace Tarnwick {
namespace {

using Json = nlohmann::ordered_json;

// Keeps the order while closing the gaps: an entry, a null and an entry come out as two entries,
// the last one moved from index 2 to 1.
InventoryProfile::ItemList NonNull(const InventoryProfile::ItemList& list) {
    InventoryProfile::ItemList kept;
    kept.reserve(list.size());
    for (const auto& item : list)
        if (item) kept.push_back(item);
    return kept;
}

void WriteList(Json& j, const InventoryProfile::ItemList& list) {
    j = Json::array();
    // emplace_back appends a JSON null that Write then fills in place. The null test has to come
    // first, or a skipped entry would leave that null in the array.
    for (const auto& item : list)
        if (item) engine::json_detail::Write(j.emplace_back(), *item);
}

void Complain(std::string_view member, const std::string& problem) {
    engine::EngineLog::Warningf("preferences: \"P_I\" member '{}' {}; using its default", member, problem);
}

// Entries that cannot be read or name no item type or item are dropped; the others load.
InventoryProfile::ItemList ReadList(const Json& j, std::string_view member) {
    InventoryProfile::ItemList list;
    if (!j.is_array()) {
        Complain(member, "is not an array");
        return list;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        InventoryItem item;
        try {
            engine::json_detail::Read(j[i], item);
        } catch (const engine::JsonReadError& e) {
            // The index is the entry's place in the stored array, not in the result: when entry 1
            // of three is dropped the warning says [1], and entry 2 becomes index 1 of the list.
            engine::EngineLog::Warningf("preferences: \"P_I\" {}[{}] dropped: {}", member, i, e.Describe());
            continue;
        }
        // Catches values that were read without an error yet match no known item type or item.
        if (!IsDefined(item.itemType) || !IsDefined(item.itemID)) {
            engine::EngineLog::Warningf("preferences: \"P_I\" {}[{}] dropped: no item type {} or item {}", member, i,
                                        static_cast<int>(item.itemType), static_cast<int>(item.itemID));
            continue;
        }
        list.push_back(std::make_shared<InventoryItem>(item));
    }
    return list;
}

// A missing member falls back silently; an unreadable or negative one also logs. With a fallback
// of 16, a stored 24 gives 24, -1 gives 16, and 0 stays 0.
std::int32_t ReadCapacity(const Json& root, const char* member, std::int32_t fallback) {
    auto it = root.find(member);
    if (it == root.end()) return fallback;
    std::int32_t v = 0;
    try {
        engine::json_detail::Read(*it, v);
    } catch (const engine::JsonReadError& e) {
        Complain(member, e.Describe());
        return fallback;
    }
    // A negative capacity would leave the inventory full for good.
    if (v < 0) {
        Complain(member, "is negative");
        return fallback;
    }
    return v;
}

}  // namespace

// Makes a new object on each call, so records that fall back to the axe do not share one entry.
std::shared_ptr<InventoryItem> InventoryProfile::DefaultAxe() {
    return std::make_shared<InventoryItem>(InventoryItem{::ItemType::Weapon, GlobalItemID::Axe_1, 16});
}

// Nulls are filtered out before the emptiness test, so a weapon list of nothing but nulls also
// gets the axe.
InventoryProfile::InventoryProfile(std::int32_t slotNumber, std::int32_t slotBonus, const ItemList& inventory,
                                   const ItemList& weapon, const ItemList& contruction)
    : SlotNumber(slotNumber), SlotBonus(slotBonus), Inventory(NonNull(inventory)), Weapon(NonNull(weapon)),
      Contruction(NonNull(contruction)) {
    if (Weapon.empty()) Weapon.push_back(DefaultAxe());
}

// ordered_json keeps insertion order, so the statements fix the order of the members in the text.
// The first five names must match the ones FromJson looks up.
std::string InventoryProfile::ToJson() const {
    Json j = Json::object();
    j["SlotNumber"] = SlotNumber;
    j["SlotBonus"] = SlotBonus;
    WriteList(j["Inventory"], Inventory);
    WriteList(j["Weapon"], Weapon);
    WriteList(j["Contruction"], Contruction);
    engine::json_detail::Write(j["vehicleUnlocked"], vehicleUnlocked);
    engine::json_detail::Write(j["vehicleEquip"], vehicleEquip);
    engine::json_detail::Write(j["vehicleInfoRewards"], vehicleInfoRewards);
    engine::json_detail::Write(j["petUnlocked"], petUnlocked);
    engine::json_detail::Write(j["petEquiped"], petEquiped);
    engine::json_detail::Write(j["petInfoRewards"], petInfoRewards);
    return engine::JsonUtility::Dump(j, true);
}

InventoryProfile InventoryProfile::FromJson(std::string_view text) {
    Json root;
    std::string error;
    if (!engine::JsonUtility::Parse(text, root, &error) || !root.is_object()) {
        engine::EngineLog::Warningf("preferences: \"P_I\" is not a record ({}); starting a new inventory",
                                    error.empty() ? "not an object" : error);
        return InventoryProfile(kDefaultSlotNumber, 0, {}, {}, {});
    }
    // Default-constructed on purpose of the weapon rule below: the five-argument constructor would
    // put an axe into a stored empty list.
    InventoryProfile p;
    p.SlotNumber = ReadCapacity(root, "SlotNumber", kDefaultSlotNumber);
    p.SlotBonus = ReadCapacity(root, "SlotBonus", 0);
    if (auto it = root.find("Inventory"); it != root.end()) p.Inventory = ReadList(*it, "Inventory");
    if (auto it = root.find("Contruction"); it != root.end()) p.Contruction = ReadList(*it, "Contruction");
    // A stored empty weapon list stands; only a missing or unreadable one becomes the axe.
    auto weapons = root.find("Weapon");
    // An array whose entries are all dropped also counts as stored and leaves the list empty.
    if (weapons != root.end() && weapons->is_array())
        p.Weapon = ReadList(*weapons, "Weapon");
    else {
        if (weapons != root.end()) Complain("Weapon", "is not an array");
        p.Weapon.push_back(DefaultAxe());
    }
    return p;
}

void InventoryProfile::Save() const {
    engine::PlayerPrefs::SetString(KEY, ToJson());
    PrefsFlushScope::RequestFlush();
}

InventoryProfile InventoryProfile::Load() {
    // Testing for the key first tells a new game from a damaged record: it gets its 16 slots and
    // the axe without a warning.
    if (!engine::PlayerPrefs::HasKey(KEY)) return InventoryProfile(kDefaultSlotNumber, 0, {}, {}, {});
    return FromJson(engine::PlayerPrefs::GetString(KEY, ""));
}

}  // namespace Tarnwick
