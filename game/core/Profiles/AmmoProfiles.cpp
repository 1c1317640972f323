/*
 * Keeps one round counter per ammunition kind and copies the counters to and from the player
 * preferences. Access by kind goes through Counter, and access by gun first maps the gun to its
 * kind. EditAmmoCount also notifies the bullet counter display, while SetAmmo and LoadAmmo change
 * the numbers silently.
 */
#include "game/core/Profiles/AmmoProfiles.h"

#include <limits>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/SaturatingAdd.h"

namespace Hollowmere {

using Tarnwick::PlayerPrefKey;

// Items outside this list give None, which has no counter, so GetAmmo reports 0 for them.
AmmoType AmmoProfiles::KindOfGun(GlobalItemID gun) {
    switch (gun) {
        case GlobalItemID::CrossBow: return AmmoType::Crossbow_Ammo;
        case GlobalItemID::ShotGun: return AmmoType::Shotgun_Ammo;
        case GlobalItemID::RayGun: return AmmoType::RayGun_Ammo;
        case GlobalItemID::Revolver: return AmmoType::Revolver_Ammo;
        case GlobalItemID::ForzenShuriken: return AmmoType::FrozenShuriken_Ammo;
        case GlobalItemID::SnowBall: return AmmoType::SnowBall_Ammo;
        default: return AmmoType::None;
    }
}

void AmmoProfiles::SaveAmmo(bool flush) const {
    engine::PlayerPrefs::SetInt(PlayerPrefKey::REVOLVER_AMMO, revolverAmmo);
    engine::PlayerPrefs::SetInt(PlayerPrefKey::SHOTGUN_AMMO, shotgunAmmo);
    engine::PlayerPrefs::SetInt(PlayerPrefKey::CROSSBOW_AMMO, crossbowAmmo);
    engine::PlayerPrefs::SetInt(PlayerPrefKey::RAYGUN_AMMO, rayGunAmmo);
    engine::PlayerPrefs::SetInt(PlayerPrefKey::SNOWBALL_AMMO, snowBallAmmo);
    engine::PlayerPrefs::SetInt(PlayerPrefKey::FROZEN_SHURIKEN_AMMO, frozenShurikenAmmo);
    // Without this the values are set but not flushed, which lets a caller save several profiles
    // and flush once.
    if (flush) engine::PlayerPrefs::Save();
}

// Replaces all six counters; a key that was never saved gives 0. ammoChanges keeps its value.
void AmmoProfiles::LoadAmmo() {
    revolverAmmo = engine::PlayerPrefs::GetInt(PlayerPrefKey::REVOLVER_AMMO, 0);
    shotgunAmmo = engine::PlayerPrefs::GetInt(PlayerPrefKey::SHOTGUN_AMMO, 0);
    crossbowAmmo = engine::PlayerPrefs::GetInt(PlayerPrefKey::CROSSBOW_AMMO, 0);
    rayGunAmmo = engine::PlayerPrefs::GetInt(PlayerPrefKey::RAYGUN_AMMO, 0);
    snowBallAmmo = engine::PlayerPrefs::GetInt(PlayerPrefKey::SNOWBALL_AMMO, 0);
    frozenShurikenAmmo = engine::PlayerPrefs::GetInt(PlayerPrefKey::FROZEN_SHURIKEN_AMMO, 0);
}

// The one place that ties a kind to its field, so a new kind needs a case here as well as its own
// save and load lines. Gives null for None, which callers must test. The pointer refers into this
// object.
std::int32_t* AmmoProfiles::Counter(AmmoType type) {
    switch (type) {
        case AmmoType::Revolver_Ammo: return &revolverAmmo;
        case AmmoType::Shotgun_Ammo: return &shotgunAmmo;
        case AmmoType::Crossbow_Ammo: return &crossbowAmmo;
        case AmmoType::RayGun_Ammo: return &rayGunAmmo;
        case AmmoType::SnowBall_Ammo: return &snowBallAmmo;
        case AmmoType::FrozenShuriken_Ammo: return &frozenShurikenAmmo;
        default: return nullptr;
    }
}

std::int32_t AmmoProfiles::GetAmmo(AmmoType type) const {
    // The cast only allows sharing the non-const Counter; the value is read and never written.
    const std::int32_t* counter = const_cast<AmmoProfiles*>(this)->Counter(type);
    return counter ? *counter : 0;
}

std::int32_t AmmoProfiles::GetAmmo(GlobalItemID gun) const { return GetAmmo(KindOfGun(gun)); }

// Stores the amount as given and ignores a kind without a counter.
void AmmoProfiles::SetAmmo(AmmoType type, std::int32_t amount) {
    if (std::int32_t* counter = Counter(type)) *counter = amount;
}

// Taking 3 from 10 sets ammoChanges to -3 and the counter to 7. ammoChanges is written before the
// callback runs, so the display can read the latest change, and it is written even for a kind
// without a counter.
void AmmoProfiles::EditAmmoCount(AmmoType type, std::int32_t amount, bool increaseAmmo) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // The lowest int has no negation.
    ammoChanges = increaseAmmo ? amount : (amount == lowest ? std::numeric_limits<std::int32_t>::max() : -amount);
    if (std::int32_t* counter = Counter(type)) *counter = Tarnwick::SaturatingAdd(*counter, ammoChanges);
    if (RefreshBulletCounter) RefreshBulletCounter();
}

}  // namespace Hollowmere
