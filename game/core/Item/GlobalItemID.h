/*
 * Generates GlobalItemID and its name table from one list, the common set that the family
 * enumerations are joined to by member name.
 */
#pragma once
// The identifier of every item. The numbers are saved and authored, so they never change.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

// Spelling is part of the join: ForzenShuriken is 65 here and 59 in ProductID, and renaming it in
// one list alone makes the conversion between them fail. None is 43, in the middle, so a zeroed
// value means Axe_1 and not "no item". A new member goes at the end, from 84 on, which leaves
// existing numbers alone and keeps the ascending order.
#define GAME_GLOBAL_ITEM_ID_MEMBERS(X)                                                              \
    X(Axe_1, 0) X(Axe_2, 1) X(Axe_3, 2) X(Axe_4, 3) X(Axe_5, 4) X(Spear, 5) X(CrowBar, 6)           \
    X(Needle_Club, 7) X(Machele, 8) X(Saw_Bat, 9) X(Shield_1, 10) X(Shield_2, 11) X(Shield_3, 12)   \
    X(Shield_4, 13) X(Shield_5, 14) X(Apple, 15) X(Berry, 16) X(Carrot, 17) X(Morsel, 18)           \
    X(CookedMorsel, 19) X(Steak, 20) X(CookedSteak, 21) X(Log, 22) X(OldChair, 23) X(Coal, 24)      \
    X(GasCan, 25) X(Bolt, 26) X(SheetMetal, 27) X(BrokenFan, 28) X(BrokenRadio, 29)                 \
    X(BrokenEngine, 30) X(Bunny_Foot, 31) X(Pig_Tail, 32) X(Wolf_Pelt, 33) X(AlphaWolf_Pelt, 34)    \
    X(Bear_Pelt, 35) X(Cultist_Gem, 36) X(Pouch_I, 37) X(Pouch_II, 38) X(Pouch_III, 39)             \
    X(Backpack_I, 40) X(Backpack_II, 41) X(Key, 42) X(None, 43) X(Crafting_Bench_1, 44)             \
    X(Crafting_Bench_2, 45) X(Crafting_Bench_3, 46) X(Crafting_Bench_4, 47) X(Crafting_Bench_5, 48) \
    X(Bed_1, 49) X(Bed_2, 50) X(Bed_3, 51) X(Bed_4, 52) X(Bed_5, 53) X(Sun_Dial, 54)                \
    X(Farm_Plot, 55) X(Pig_Cage, 56) X(Bear_Trap, 57) X(Log_Wall, 58) X(Torch, 59) X(Bandage, 60)   \
    X(CrossBow, 61) X(ShotGun, 62) X(RayGun, 63) X(Revolver, 64) X(ForzenShuriken, 65)              \
    X(SnowBall, 66) X(Revolver_Ammo, 67) X(ShotGun_Ammo, 68) X(Energy_Ammo, 69) X(FlashLight_1, 70) \
    X(FlashLight_2, 71) X(FlashLight_3, 72) X(Ammo_Crate, 73) X(Boost_Pad, 74) X(Oil_Drill, 75)     \
    X(Christmast_Ball, 76) X(HydraBite, 77) X(Aetherius, 78) X(Darkheart, 79) X(DragonHammer, 80)   \
    X(Glaive, 81) X(FrostReaver, 82) X(VeilPiecer, 83)

// One byte wide, as the 256-entry conversion tables require; that caps the values at 255.
GAME_ENUM(GlobalItemID, std::uint8_t, GAME_GLOBAL_ITEM_ID_MEMBERS);

#undef GAME_GLOBAL_ITEM_ID_MEMBERS
