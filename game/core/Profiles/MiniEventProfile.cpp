/*
 * Stores one number in the player preferences and reads it back, with 0 when it was never saved.
 */
#include "game/core/Profiles/MiniEventProfile.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PlayerPrefKey.h"

namespace Tarnwick {

void MiniEventProfile::Save() const { engine::PlayerPrefs::SetInt(PlayerPrefKey::FIRST_COLLECTED, firstCollected); }

void MiniEventProfile::Load() { firstCollected = engine::PlayerPrefs::GetInt(PlayerPrefKey::FIRST_COLLECTED, 0); }

}  // namespace Tarnwick
