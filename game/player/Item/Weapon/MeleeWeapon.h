#pragma once
// A melee weapon item. Its damage comes from the weapon table through the hand's hit box; these
// authored values are kept for the editor only.
#include "game/core/Item/Item.h"

class MeleeWeapon : public Item {
public:
    float damaged = 0;
    bool isAxe = false;
    float atkSpeed = 0;

    void UseItem() override {}
};
