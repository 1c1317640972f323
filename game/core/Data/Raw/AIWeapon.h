#pragma once
// A weapon the bots may draw.
#include "game/core/Item/WeaponID.h"

struct AIWeapon {
    ::WeaponID Type{};
    int Rank = 0;            // strength the bots compare; they never trade down
    int Rate = 0;            // draw weight
    int CampfireUnlock = 0;  // campfire level from which the row can be drawn
};
