#pragma once
// The head-up display's ammunition counter for the gun in hand: "x{0}", white, or red at 0 or
// below. While it exists, every change of an ammunition count asks it to show the count again.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptData/AmmoType.h"

class BulletCount : public engine::Component {
public:
    engine::Ref<engine::Text> count;
    std::int32_t _bulletCount = 0;
    ::AmmoType type = ::AmmoType::Revolver_Ammo;

    void Awake() override;
    void OnDestroy() override;

    // Takes the kind of the gun in the player's hand and shows its count; nothing without a gun.
    void LoadCount();
    // Shows the count of the kind shown last.
    void UpdateAmmo();
    bool CanShoot() const { return _bulletCount > 0; }

private:
    void Show(std::int32_t number);
};
