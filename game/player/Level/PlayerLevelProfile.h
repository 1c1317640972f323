#pragma once
// The saved level, written as compact JSON under "Lv".
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Tarnwick {

struct PlayerLevelProfile {
    std::int32_t Level = 1;
    std::int32_t CurrentXP = 0;

    PlayerLevelProfile() = default;
    PlayerLevelProfile(std::int32_t level, std::int32_t currentXP) : Level(level), CurrentXP(currentXP) {}

    // The stored record; unreadable: level 1 with 0 experience; a level below 1 reads as 1 and
    // negative experience as 0 (each with a warning).
    static PlayerLevelProfile Load();
    // Compact, without a flush.
    void SaveCompact() const;
    // Pretty, then a flush.
    void Save() const;
};

ENGINE_JSON_RECORD(PlayerLevelProfile, Level, CurrentXP)

}  // namespace Tarnwick
