#pragma once
// The player's saved base stats, written as compact JSON under "st".
#include "engine/storage/JsonRecord.h"

namespace Tarnwick {

struct StatProfile {
    float atk = 0;
    float hp = 100;
    float speed = 8;
    float hunger = 100;

    StatProfile() = default;
    StatProfile(float atkBN, float hpBN, float speedBonus, float hungerBonus)
        : atk(atkBN), hp(hpBN), speed(speedBonus), hunger(hungerBonus) {}

    // The stored record; a member that cannot be read, is not finite or (hp, hunger) is not
    // positive takes its default, with a warning.
    static StatProfile Load();
    // Compact, without a flush: the store writes it at its next flush.
    void SaveCompact() const;
    // Pretty, then a flush.
    void Save() const;
};

ENGINE_JSON_RECORD(StatProfile, atk, hp, speed, hunger)

}  // namespace Tarnwick
