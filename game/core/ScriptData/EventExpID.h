/*
 * Numbers the sources of experience in one flat list: chopping, kills, campfire fuel, then outfit,
 * vehicle and pet unlocks. None comes last, at 48, so a zeroed value reads as Chop_Normal_Tree.
 */
#pragma once
// What grants experience. The unlock members carry the outfit, vehicle and pet member names,
// so renaming one of those means renaming its member here too (a test compares them).
#include <cstdint>

#include "game/core/Item/GameEnum.h"

// Match members to other enums by name, not by a fixed offset. Lumberjack is outfit 1 and 20 here,
// but Explorer is outfit 9 and 27 here, because Default_Girl has no member; Alien and Elite_Alien
// stand in the opposite order to EnemyID. Outfits from Knight on, pets from Panda on, TheWolf and
// Santa have no member either.
#define GAME_EVENT_EXP_ID_MEMBERS(X)                                                             \
    X(Chop_Normal_Tree, 0) X(Chop_Big_Tree, 1) X(Kill_Chicken, 2) X(Kill_Pig, 3) X(Kill_Wolf, 4) \
    X(Kill_Alpha_Wolf, 5) X(Kill_Bear, 6) X(Kill_Spear_Cultist, 7) X(Kill_Crossbow_Cultist, 8)   \
    X(Kill_Giant_Cultist, 9) X(Kill_The_King, 10) X(Kill_Alien, 11) X(Kill_Elite_Alien, 12)      \
    X(Kill_Mamoth, 13) X(Kill_PolarBear, 14) X(Kill_Artic_Fox, 15) X(Campfire_Add_Wood, 16)      \
    X(Campfire_Add_Coal, 17) X(Campfire_Add_GasCan, 18) X(Campfire_Add_OilBarrel, 19)            \
    X(Unlock_Outfit_Lumberjack, 20) X(Unlock_Outfit_Hunter, 21) X(Unlock_Outfit_Ranger, 22)      \
    X(Unlock_Outfit_Scout, 23) X(Unlock_Outfit_Miner, 24) X(Unlock_Outfit_Fisherman, 25)         \
    X(Unlock_Outfit_Firefighter, 26) X(Unlock_Outfit_Explorer, 27) X(Unlock_Outfit_Gardener, 28) \
    X(Unlock_Outfit_Nurse, 29) X(Unlock_Outfit_Chef, 30) X(Unlock_Outfit_Camper, 31)             \
    X(Unlock_Outfit_Archer, 32) X(Unlock_Outfit_Trapper, 33) X(Unlock_Vehicle_FlyingCarpet, 34)  \
    X(Unlock_Vehicle_CandyCar, 35) X(Unlock_Vehicle_MagicBroom, 36)                              \
    X(Unlock_Vehicle_BlackDragon, 37) X(Unlock_Vehicle_Tiger, 38)                                \
    X(Unlock_Vehicle_ThunderDragon, 39) X(Unlock_Pet_Puppy, 40) X(Unlock_Pet_Kitten, 41)         \
    X(Unlock_Pet_Bunny, 42) X(Unlock_Pet_Fox_Cub, 43) X(Unlock_Pet_Owl, 44)                      \
    X(Unlock_Pet_Raccoon, 45) X(Unlock_Pet_Hedgehog, 46) X(Unlock_Pet_Penguin, 47) X(None, 48)

GAME_ENUM(EventExpID, std::uint8_t, GAME_EVENT_EXP_ID_MEMBERS);

#undef GAME_EVENT_EXP_ID_MEMBERS
