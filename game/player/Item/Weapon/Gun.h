#pragma once
// A gun model in the right hand: the aiming hold's blend ids and whether the shield must go on the
// back. Firing comes with the weapons' own work.
#include "game/player/Item/Weapon/Weapon.h"

class Gun : public Weapon {
public:
    bool NeedStowShield = false;
    int BlendIdleID = 0;
    int BlendMoveID = 0;
    int BlendAtkID = 0;

    virtual void Shoot() { ++shootCalls; }
    int shootCalls = 0;
};
