/*
 * Loads and stores the base stats as one JSON record in the preferences. Load starts from the
 * default values and overwrites each member that passes its check, so one bad member does not
 * discard the rest. Both save methods write the same key and differ in layout and in whether a
 * flush is requested.
 */
#include "game/player/Elements/StatProfile.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/PrefsFlushScope.h"

namespace Tarnwick {
namespace {

void ReadMember(const nlohmann::ordered_json& root, const char* name, float& field, bool mustBePositive) {
    auto it = root.find(name);
    if (it == root.end()) return;
    // The field still holds its default here, which is why returning early is enough to keep it.
    const float fallback = field;
    if (!it->is_number()) {
        engine::EngineLog::Warningf("preferences: \"st\" member '{}' is not a number; using {}", name, fallback);
        return;
    }
    const double v = it->get<double>();
    // The value is checked as a float too: 1e300 is finite as a double but becomes infinite when
    // narrowed. Zero is refused only for members that must be positive.
    if (!std::isfinite(v) || !std::isfinite(static_cast<float>(v)) || (mustBePositive && v <= 0)) {
        engine::EngineLog::Warningf("preferences: \"st\" member '{}' is out of range; using {}", name, fallback);
        return;
    }
    field = static_cast<float>(v);
}

}  // namespace

StatProfile StatProfile::Load() {
    StatProfile p;
    const std::string_view key = PlayerPrefKey::PLAYER_Stats;
    // A missing record is the normal first start, so it gives the defaults without a warning.
    if (!engine::PlayerPrefs::HasKey(key)) return p;
    nlohmann::ordered_json root;
    std::string error;
    if (!engine::JsonUtility::Parse(engine::PlayerPrefs::GetString(key, ""), root, &error) || !root.is_object()) {
        engine::EngineLog::Warningf("preferences: \"st\" is not a record ({}); using the starting stats",
                                    error.empty() ? "not an object" : error);
        return p;
    }
    ReadMember(root, "atk", p.atk, false);
    ReadMember(root, "hp", p.hp, true);
    ReadMember(root, "speed", p.speed, false);
    ReadMember(root, "hunger", p.hunger, true);
    return p;
}

void StatProfile::SaveCompact() const {
    engine::PlayerPrefs::SetString(PlayerPrefKey::PLAYER_Stats, engine::JsonUtility::ToJson(*this, false));
}

void StatProfile::Save() const {
    engine::PlayerPrefs::SetString(PlayerPrefKey::PLAYER_Stats, engine::JsonUtility::ToJson(*this, true));
    PrefsFlushScope::RequestFlush();
}

}  // namespace Tarnwick
