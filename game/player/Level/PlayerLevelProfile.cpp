/*
 * Reads and writes the player's level as JSON under one preference key. `Load` always gives a
 * usable profile: defaults when the key is absent or unreadable, and corrected fields when they
 * are out of range.
 */
#include "game/player/Level/PlayerLevelProfile.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/PrefsFlushScope.h"

namespace Tarnwick {

PlayerLevelProfile PlayerLevelProfile::Load() {
    const std::string_view key = PlayerPrefKey::PLAYER_LV;
    if (!engine::PlayerPrefs::HasKey(key)) return {};
    PlayerLevelProfile p;
    std::string error;
    if (!engine::JsonUtility::FromJsonOverwrite(engine::PlayerPrefs::GetString(key, ""), p, &error)) {
        engine::EngineLog::Warningf("preferences: \"Lv\" cannot be read ({}); starting at level 1", error);
        // Returns a fresh profile rather than `p`, which a failed read may have partly filled.
        return {};
    }
    // Each field is corrected alone, so a bad level does not cost the stored experience.
    if (p.Level < 1) {
        engine::EngineLog::Warningf("preferences: \"Lv\" level {} is below 1; using 1", p.Level);
        p.Level = 1;
    }
    if (p.CurrentXP < 0) {
        engine::EngineLog::Warningf("preferences: \"Lv\" experience {} is negative; using 0", p.CurrentXP);
        p.CurrentXP = 0;
    }
    return p;
}

// Sets the preference without asking for a flush, unlike `Save`.
void PlayerLevelProfile::SaveCompact() const {
    engine::PlayerPrefs::SetString(PlayerPrefKey::PLAYER_LV, engine::JsonUtility::ToJson(*this, false));
}

void PlayerLevelProfile::Save() const {
    engine::PlayerPrefs::SetString(PlayerPrefKey::PLAYER_LV, engine::JsonUtility::ToJson(*this, true));
    PrefsFlushScope::RequestFlush();
}

}  // namespace Tarnwick
