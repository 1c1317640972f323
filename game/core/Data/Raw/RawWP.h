#pragma once
// A weapon's stats. Shields: `Damage` 0 and `HP` above 0; axes: `Damage` above 0, `HP` 0,
// `SmallTreeChop` above 0.
#include "game/core/Item/WeaponID.h"

struct RawWP {
    ::WeaponID WeaponID{};
    float AtkSpeed = 0.0f;
    float Damage = 0.0f;
    float HP = 0.0f;
    int SmallTreeChop = 0;   // hits to fell a small tree; 0 = cannot chop
    int BigTreeChop = 0;     // hits to fell a big tree; 0 = cannot chop
    int Cup = 0;
};
