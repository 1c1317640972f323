/*
 * Shows how much ammunition is left for a gun's kind, as counted in the player profile. LoadCount
 * picks the kind, a callback registered in Awake redraws it, and both end in Show, which also
 * keeps the number that CanShoot tests.
 */
#include "game/player/Item/BulletCount.h"

#include <string>

#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/AmmoProfiles.h"
#include "game/player/Item/Weapon/Gun.h"

namespace {
std::int32_t AmmoOf(AmmoType type) {
    auto* gm = Tarnwick::GameManager::Instance();
    Tarnwick::PlayerProfiles* profile = gm ? gm->PlayerProfile() : nullptr;
    return profile ? profile->ammoProfile.GetAmmo(type) : 0;
}
}  // namespace

void BulletCount::Awake() {
    // The callback holds an engine reference and resolves it on each call, so it does nothing when
    // that yields null.
    engine::Ref<BulletCount> self(this);
    Hollowmere::AmmoProfiles::RefreshBulletCounter = [self] {
        if (BulletCount* counter = self.get()) counter->UpdateAmmo();
    };
}

void BulletCount::OnDestroy() { Hollowmere::AmmoProfiles::RefreshBulletCounter = nullptr; }

void BulletCount::LoadCount() {
    auto* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    Gun* gun = player ? player->CurrentGun.get() : nullptr;
    if (!gun) return;
    type = gun->ammoType;
    Show(AmmoOf(type));
}

void BulletCount::UpdateAmmo() { Show(AmmoOf(type)); }

// Stores the number before testing the text, so CanShoot works without a text object.
void BulletCount::Show(std::int32_t number) {
    _bulletCount = number;
    if (!count) return;
    count->SetText("x" + std::to_string(number));
    count->SetColor(number > 0 ? engine::Color::white() : engine::Color::red());
}
