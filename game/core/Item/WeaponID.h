/*
 * Names each weapon with a fixed one-byte number.
 */
#pragma once
// Melee weapons, shields and guns; indexes the weapon rows and templates.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

// The numbers matter beyond this list: the audio tables expect CrossBow to SnowBall at 15 to 20.
// The names matter too, since the id converter joins this family to GlobalItemID by spelling.
#define GAME_WEAPON_ID_MEMBERS(X)                                                                 \
    X(Axe_1, 0) X(Axe_2, 1) X(Axe_3, 2) X(Axe_4, 3) X(Axe_5, 4) X(Spear, 5) X(CrowBar, 6)         \
    X(Needle_Club, 7) X(Machele, 8) X(Saw_Bat, 9) X(Shield_1, 10) X(Shield_2, 11) X(Shield_3, 12) \
    X(Shield_4, 13) X(Shield_5, 14) X(CrossBow, 15) X(ShotGun, 16) X(RayGun, 17) X(Revolver, 18)  \
    X(ForzenShuriken, 19) X(SnowBall, 20) X(HydraBite, 21) X(Aetherius, 22) X(Darkheart, 23)      \
    X(DragonHammer, 24) X(Glaive, 25) X(FrostReaver, 26) X(VeilPiecer, 27) X(None, 28)

GAME_ENUM(WeaponID, std::uint8_t, GAME_WEAPON_ID_MEMBERS);

#undef GAME_WEAPON_ID_MEMBERS
