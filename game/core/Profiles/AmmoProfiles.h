#pragma once
// Rounds held for each kind of ammunition.
#include <cstdint>
#include <functional>

#include "game/core/Item/GlobalItemID.h"
#include "game/core/ScriptData/AmmoType.h"

namespace Hollowmere {

class AmmoProfiles {
public:
    std::int32_t revolverAmmo = 0;
    std::int32_t shotgunAmmo = 0;
    std::int32_t crossbowAmmo = 0;
    std::int32_t rayGunAmmo = 0;
    std::int32_t snowBallAmmo = 0;
    std::int32_t frozenShurikenAmmo = 0;
    // Signed amount of the latest edit; not saved.
    std::int32_t ammoChanges = 0;

    // The kind a gun fires; None for anything that is not a gun.
    static AmmoType KindOfGun(GlobalItemID gun);

    // `flush` false lets the saved profile flush these with its own keys.
    void SaveAmmo(bool flush = true) const;
    void LoadAmmo();

    std::int32_t GetAmmo(AmmoType type) const;
    std::int32_t GetAmmo(GlobalItemID gun) const;
    void SetAmmo(AmmoType type, std::int32_t amount);
    // Also asks the bullet counter to show the count again, even when no counter changed.
    void EditAmmoCount(AmmoType type, std::int32_t amount, bool increaseAmmo);

    // Set by the head-up display's bullet counter while it exists; empty outside the game scene.
    static inline std::function<void()> RefreshBulletCounter;

private:
    std::int32_t* Counter(AmmoType type);
};

}  // namespace Hollowmere
