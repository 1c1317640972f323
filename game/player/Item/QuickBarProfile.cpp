/*
 * Takes the item ids from the bar's slots, stores them as JSON numbers and checks each one on the
 * way back. Load returns exactly seven ids whatever the record holds, so the bar can walk them
 * without testing the length. Counts are not part of the record; the bar gets them from the
 * inventory.
 */
#include "game/player/Item/QuickBarProfile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/player/Item/QuickBarManager.h"

namespace Tarnwick {
namespace {

// Load starts from this full-length list on each path, which is why it can assign to an index
// without growing the list first.
QuickBarProfile Empty() {
    QuickBarProfile p;
    p.slotIDs.assign(QuickBarProfile::kSlotCount, GlobalItemID::None);
    return p;
}

}  // namespace

QuickBarProfile::QuickBarProfile(const QuickBarManager& manager) {
    // A missing slot is written as None, like an unused one, so the ids after it keep their
    // positions.
    for (const auto& slot : manager.slots) slotIDs.push_back(slot && slot->isUsed ? slot->itemID : GlobalItemID::None);
}

std::string QuickBarProfile::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // ids refers to the array inside j, so the pushes below fill the record itself.
    auto& ids = j["slotIDs"] = nlohmann::ordered_json::array();
    for (GlobalItemID id : slotIDs) ids.push_back(static_cast<int>(id));
    return engine::JsonUtility::Dump(j, true);
}

void QuickBarProfile::Save() const {
    engine::PlayerPrefs::SetString(PlayerPrefKey::Quickbar, ToJson());
    PrefsFlushScope::RequestFlush();
}

QuickBarProfile QuickBarProfile::Load() {
    const std::string_view key = PlayerPrefKey::Quickbar;
    if (!engine::PlayerPrefs::HasKey(key)) {
        QuickBarProfile p = Empty();
        p.slotIDs[0] = GlobalItemID::Axe_1;
        return p;
    }
    nlohmann::ordered_json root;
    std::string error;
    if (!engine::JsonUtility::Parse(engine::PlayerPrefs::GetString(key, ""), root, &error) || !root.is_object()) {
        engine::EngineLog::Warningf("preferences: \"Q_b\" is not a record ({}); the bar starts empty",
                                    error.empty() ? "not an object" : error);
        return Empty();
    }
    auto it = root.find("slotIDs");
    if (it == root.end() || !it->is_array() || it->size() < static_cast<std::size_t>(kSlotCount)) {
        engine::EngineLog::Warning("preferences: \"Q_b\" has fewer than 7 slot ids; the bar starts empty");
        return Empty();
    }
    if (it->size() > static_cast<std::size_t>(kSlotCount))
        engine::EngineLog::Warningf("preferences: \"Q_b\" has {} slot ids; the first 7 are used", it->size());
    QuickBarProfile p = Empty();
    for (int i = 0; i < kSlotCount; ++i) {
        const auto& v = (*it)[static_cast<std::size_t>(i)];
        if (v.is_number_integer()) {
            const auto n = v.get<long long>();
            // The range is tested before the cast, so a number such as 300 or -1 never reaches
            // IsDefined as some other id. A text or a fraction already fails the integer test. In
            // each case the slot keeps the None it got from Empty.
            if (n >= 0 && n <= 255 && IsDefined(static_cast<GlobalItemID>(n))) {
                p.slotIDs[static_cast<std::size_t>(i)] = static_cast<GlobalItemID>(n);
                continue;
            }
        }
        engine::EngineLog::Warningf("preferences: \"Q_b\" slot {} holds {}, which names no item; left empty", i,
                                    v.dump());
    }
    return p;
}

}  // namespace Tarnwick
