/*
 * Builds ProductID and its name table. Members overlap other families, so one item can pass
 * several family tests: Coal is both a product and a fuel, though GetItemType gives Fuel.
 */
#pragma once
// Everything the crafting bench can make. `Radar` has no GlobalItemID member.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

// Tiers are not consecutive: Axe_1 is 16, Axe_2 is 23, Axe_3 is 30 and Axe_4 is 27, so adding one
// to a value doesn't give the next tier. Converting Radar with ToGlobalID gives None. A zeroed
// value is Crafting_Bench_1, not None.
#define GAME_PRODUCT_ID_MEMBERS(X)                                                                  \
    X(Crafting_Bench_1, 0) X(Crafting_Bench_2, 1) X(Crafting_Bench_3, 2) X(Crafting_Bench_4, 3)     \
    X(Crafting_Bench_5, 4) X(Bed_1, 5) X(Bed_2, 6) X(Bed_3, 7) X(Bed_4, 8) X(Bed_5, 9)              \
    X(Sun_Dial, 10) X(Farm_Plot, 11) X(Pig_Cage, 12) X(Bear_Trap, 13) X(Log_Wall, 14) X(Torch, 15)  \
    X(Axe_1, 16) X(CrowBar, 17) X(Pouch_I, 18) X(Spear, 19) X(Oil_Drill, 20) X(Radar, 21)           \
    X(Shield_2, 22) X(Axe_2, 23) X(Needle_Club, 24) X(Pouch_III, 25) X(Shield_4, 26) X(Axe_4, 27)   \
    X(Saw_Bat, 28) X(Backpack_II, 29) X(Axe_3, 30) X(Axe_5, 31) X(Machele, 32) X(Shield_1, 33)      \
    X(Shield_3, 34) X(Shield_5, 35) X(Pouch_II, 36) X(Backpack_I, 37) X(Bolt, 38) X(SheetMetal, 39) \
    X(BrokenFan, 40) X(BrokenRadio, 41) X(BrokenEngine, 42) X(Bunny_Foot, 43) X(Pig_Tail, 44)       \
    X(Wolf_Pelt, 45) X(Bear_Pelt, 46) X(AlphaWolf_Pelt, 47) X(Cultist_Gem, 48) X(Log, 49)           \
    X(OldChair, 50) X(Coal, 51) X(GasCan, 52) X(CrossBow, 53) X(ShotGun, 54) X(Boost_Pad, 55)       \
    X(Revolver, 56) X(Ammo_Crate, 57) X(RayGun, 58) X(ForzenShuriken, 59) X(SnowBall, 60)           \
    X(None, 61)

GAME_ENUM(ProductID, std::uint8_t, GAME_PRODUCT_ID_MEMBERS);

#undef GAME_PRODUCT_ID_MEMBERS
