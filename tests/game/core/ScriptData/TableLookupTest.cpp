/*
 * Checks how rows are found in the script data tables and how one trading offer per slot is drawn
 * by weight. The lookups are compared by address, which proves that they return the table's own
 * row and not a copy. The drawing tests pass in a scripted random source, so each result is fixed
 * and the upper bound of each draw can be checked afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/ScriptData/RawAlienPackData.h"
#include "game/core/ScriptData/RawBagData.h"
#include "game/core/ScriptData/RawOutfitData.h"
#include "game/core/ScriptData/RawPetData.h"
#include "game/core/ScriptData/RawVehicleData.h"
#include "game/core/ScriptData/TradingDataCooked.h"
// Shapes that nothing holds; included so that they are compiled.
#include "game/core/ScriptData/RawMaterialData.h"
#include "game/core/ScriptData/RawRewardInterData.h"
#include "game/core/ScriptData/RawRewardRemoveData.h"
#include "game/core/ScriptData/RawWeaponData.h"

namespace {

// Two rows share a key: the lookup takes the first in table order.
TEST(TableLookup, FirstMatchingRowWins) {
    RawBagData bags;
    bags.rawBags = {{GlobalItemID::Pouch_I, 20, 3}, {GlobalItemID::Pouch_II, 24, 5}, {GlobalItemID::Pouch_I, 99, 9}};
    ASSERT_NE(bags.GetBagData(GlobalItemID::Pouch_I), nullptr);
    // The third row has the same key but other numbers; comparing addresses tells the two apart
    // even if their contents were equal.
    EXPECT_EQ(bags.GetBagData(GlobalItemID::Pouch_I), &bags.rawBags[0]);
    EXPECT_EQ(bags.GetBagData(GlobalItemID::Pouch_II)->SlotNumber, 24);
    EXPECT_EQ(bags.GetBagData(GlobalItemID::Key), nullptr);

    RawOutfitData outfits;
    // The rows must exist before their addresses are taken below: a later resize could move them
    // and leave the expected pointers stale.
    outfits.rawOutfits.resize(3);
    outfits.rawOutfits[0].CharacterType = CharacterType::Hunter;
    outfits.rawOutfits[1].CharacterType = CharacterType::Ninja;
    outfits.rawOutfits[2].CharacterType = CharacterType::Hunter;
    EXPECT_EQ(outfits.GetOutfitData(CharacterType::Hunter), &outfits.rawOutfits[0]);
    EXPECT_EQ(outfits.GetOutfitData(CharacterType::Ninja), &outfits.rawOutfits[1]);
    EXPECT_EQ(outfits.GetOutfitData(CharacterType::Robot), nullptr);

    RawPetData pets;
    pets.rawPets.resize(2);
    pets.rawPets[0].PetType = PetType::Owl;
    pets.rawPets[1].PetType = PetType::Owl;
    EXPECT_EQ(pets.GetPetData(PetType::Owl), &pets.rawPets[0]);
    EXPECT_EQ(pets.GetPetData(PetType::None), nullptr);

    RawVehicleData vehicles;
    EXPECT_EQ(vehicles.GetVehicleData(VehicleType::Tiger), nullptr);  // empty table
    vehicles.rawVehicles.resize(2);
    vehicles.rawVehicles[0].VehicleType = VehicleType::CandyCar;
    vehicles.rawVehicles[1].VehicleType = VehicleType::Tiger;
    EXPECT_EQ(vehicles.GetVehicleData(VehicleType::Tiger), &vehicles.rawVehicles[1]);
}

// The returned reference names one list that the next call overwrites, so a caller must read or
// copy the rows before asking for another pack. Pack 1 gathers rows one and three in table order;
// after the call for pack 2 the same reference holds a single row. An id without rows gives an
// empty list, not the previous pack's rows.
TEST(TableLookup, AlienPackListIsReusedAndRefilled) {
    RawAlienPackData packs;
    packs.rawAlienPacks = {{1, EnemyID::Alien, 3}, {2, EnemyID::Elite_Alien, 1}, {1, EnemyID::Elite_Alien, 2}};
    const auto& first = packs.GetAlienPack(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].enemyID, EnemyID::Alien);
    EXPECT_EQ(first[1].Qty, 2);
    const auto& second = packs.GetAlienPack(2);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(packs.GetAlienPack(7).empty());
}

RawTradingNoel Offer(int slot, GlobalItemID id, int rate) {
    RawTradingNoel r;
    r.Slot = slot;
    r.Id = id;
    r.Rate = rate;
    return r;
}

// A random source that answers from a script and records what it was asked.
struct ScriptedRandom {
    std::vector<int> answers;
    std::vector<int> maxima;
    std::size_t next = 0;
    // The returned function keeps a pointer to this object, so the object must outlive it. Once
    // the script is used up, further draws answer 0.
    TradingDataCooked::RandomRange Fn() {
        return [this](int min, int max) {
            // EXPECT is needed here because ASSERT returns without a value, which a lambda
            // returning int does not allow.
            EXPECT_EQ(min, 0);
            maxima.push_back(max);
            return next < answers.size() ? answers[next++] : 0;
        };
    }
};

TEST(TradingDataCooked, SlotsOneToEightOnlyAndEmptySlotsStayNull) {
    TradingDataCooked t;
    // Rows placed in the data member need UpdateList before a draw; the other tests fill the
    // working list directly and skip that call. Slot n lands at index n - 1, so slot 2 fills index
    // 1, while slots 9 and 0 fall outside the range.
    t.data.rawTradingNoels = {Offer(2, GlobalItemID::Apple, 1), Offer(9, GlobalItemID::Log, 1),
                              Offer(1, GlobalItemID::Coal, 1), Offer(0, GlobalItemID::Bolt, 1)};
    t.UpdateList();
    ScriptedRandom rng;
    auto slots = t.GetRandomTradingSlots(rng.Fn());
    ASSERT_NE(slots[0], nullptr);
    ASSERT_NE(slots[1], nullptr);
    EXPECT_EQ(slots[0]->Id, GlobalItemID::Coal);
    EXPECT_EQ(slots[1]->Id, GlobalItemID::Apple);
    for (std::size_t i = 2; i < slots.size(); ++i) EXPECT_EQ(slots[i], nullptr) << i;
    // One draw per group in order of first appearance; the ignored slots draw nothing.
    EXPECT_EQ(rng.maxima, (std::vector<int>{1, 1}));
}

// The weights 1 and 3 add up to 4, and the chosen row is the first whose running sum exceeds the
// roll. Roll 0 is below 1 and picks Apple; rolls 1 to 3 pass it and stay below 4, so they pick
// Berry.
TEST(TradingDataCooked, WeightedDrawWalksTheRunningSum) {
    TradingDataCooked t;
    t.rawTradingNoels = {Offer(3, GlobalItemID::Apple, 1), Offer(3, GlobalItemID::Berry, 3)};
    struct Case {
        int roll;
        GlobalItemID expected;
    };
    for (Case c : {Case{0, GlobalItemID::Apple}, Case{1, GlobalItemID::Berry}, Case{2, GlobalItemID::Berry},
                   Case{3, GlobalItemID::Berry}}) {
        // A new source for each case starts the script at its first answer and leaves just this
        // case's bound in the record.
        ScriptedRandom rng{{c.roll}};
        auto slots = t.GetRandomTradingSlots(rng.Fn());
        ASSERT_NE(slots[2], nullptr);
        EXPECT_EQ(slots[2]->Id, c.expected) << "roll " << c.roll;
        EXPECT_EQ(rng.maxima, (std::vector<int>{4}));
    }
}

// With a total of 0 there is no range to draw from, so the last row is taken without asking the
// random source. An empty list has no last row and gives null.
TEST(TradingDataCooked, AllZeroRatesGiveTheLastRowWithoutDrawing) {
    TradingDataCooked t;
    t.rawTradingNoels = {Offer(5, GlobalItemID::Apple, 0), Offer(5, GlobalItemID::Berry, 0), Offer(5, GlobalItemID::Carrot, 0)};
    ScriptedRandom rng;
    auto slots = t.GetRandomTradingSlots(rng.Fn());
    ASSERT_NE(slots[4], nullptr);
    EXPECT_EQ(slots[4]->Id, GlobalItemID::Carrot);
    EXPECT_TRUE(rng.maxima.empty());
    EXPECT_EQ(TradingDataCooked::GetWeightedRandom({}, rng.Fn()), nullptr);
}

}  // namespace
