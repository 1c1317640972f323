/*
 * Tests the conversions between the global item identifier and the narrower family enumerations,
 * such as weapons, food and products. Members are matched by name, because the same item has a
 * different number in most families. The tests go from single conversions, through a table of
 * sample items and the failure messages, to the reverse direction and a round trip over the
 * members of nine families. The last test pins names and numbers, so that the other results rest
 * on fixed values. The tests share constant tables but no changing state, and can run in any
 * order.
 */
#include "game/core/Item/IdConverter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/core/ScriptData/EnemyID.h"

namespace {

TEST(IdConverter, ConvertsByMemberName) {
    EXPECT_EQ(IdConverter::ToFoodID(GlobalItemID::Apple), FoodID::Apple);
    // Apple is 15 as a global item and 1 as food, so a plain cast of the number would give the
    // wrong member.
    EXPECT_EQ(static_cast<int>(IdConverter::ToFoodID(GlobalItemID::Apple)), 1);
    EXPECT_EQ(static_cast<int>(IdConverter::ToFuelID(GlobalItemID::Log)), 0);
    // One item can belong to several families: Log is 22 globally, 0 as fuel and 49 as a product.
    EXPECT_EQ(static_cast<int>(IdConverter::ToProductID(GlobalItemID::Log)), 49);
    EXPECT_EQ(static_cast<int>(IdConverter::ToFlashID(GlobalItemID::FlashLight_2)), 1);
    EXPECT_EQ(static_cast<int>(IdConverter::ToContructionID(GlobalItemID::Pig_Cage)), 9);
    EXPECT_EQ(static_cast<int>(IdConverter::ToWeaponID(GlobalItemID::VeilPiecer)), 27);
    EXPECT_EQ(static_cast<int>(IdConverter::ToTradingItemID(GlobalItemID::Christmast_Ball)), 12);
    EXPECT_EQ(static_cast<int>(IdConverter::ToOtherID(GlobalItemID::Energy_Ammo)), 5);
    EXPECT_EQ(static_cast<int>(IdConverter::ToBagID(GlobalItemID::Backpack_II)), 4);
}

// Item table rows: a GlobalItemID, its ItemType and the family members of the same name.
struct Row {
    GlobalItemID id;
    ItemType type;
    // The order here is the column order of the table below, which is filled by position. Moving a
    // field without moving its column would compile and compare the wrong families.
    int weapon, food, fuel, trading, other, bag, product, contruction, flash;  // -1: not a member
};
// Family numbers start at 0, so 0 cannot stand for absence and a negative value is used.
constexpr int N = -1;
// In the Log row, for example, the third family column gives fuel 0 and the seventh gives product
// 49, with N in the rest. The None row has a number in each family but the last, because the
// flashlight family has no None member.
const Row kTable[] = {
    {GlobalItemID::Axe_1, ItemType::Weapon, 0, N, N, N, N, N, 16, N, N},
    {GlobalItemID::Axe_4, ItemType::Weapon, 3, N, N, N, N, N, 27, N, N},
    {GlobalItemID::Machele, ItemType::Weapon, 8, N, N, N, N, N, 32, N, N},
    {GlobalItemID::Shield_2, ItemType::Weapon, 11, N, N, N, N, N, 22, N, N},
    {GlobalItemID::CookedSteak, ItemType::Food, N, 7, N, N, N, N, N, N, N},
    {GlobalItemID::Log, ItemType::Fuel, N, N, 0, N, N, N, 49, N, N},
    {GlobalItemID::GasCan, ItemType::Fuel, N, N, 3, N, N, N, 52, N, N},
    {GlobalItemID::AlphaWolf_Pelt, ItemType::Trading, N, N, N, 9, N, N, 47, N, N},
    {GlobalItemID::Bear_Pelt, ItemType::Trading, N, N, N, 10, N, N, 46, N, N},
    {GlobalItemID::Pouch_III, ItemType::Bag, N, N, N, N, N, 2, 25, N, N},
    {GlobalItemID::Key, ItemType::Other, N, N, N, N, 0, N, N, N, N},
    {GlobalItemID::None, ItemType::None, 28, 0, 5, 0, 8, 5, 61, 13, N},
    {GlobalItemID::Crafting_Bench_3, ItemType::None, N, N, N, N, N, N, 2, N, N},
    {GlobalItemID::Bed_1, ItemType::None, N, N, N, N, N, N, 5, 0, N},
    {GlobalItemID::Bear_Trap, ItemType::None, N, N, N, N, N, N, 13, 7, N},
    {GlobalItemID::Log_Wall, ItemType::None, N, N, N, N, N, N, 14, N, N},
    {GlobalItemID::Bandage, ItemType::Other, N, N, N, N, 1, N, N, N, N},
    {GlobalItemID::ForzenShuriken, ItemType::Weapon, 19, N, N, N, N, N, 59, N, N},
    {GlobalItemID::Revolver_Ammo, ItemType::Other, N, N, N, N, 7, N, N, N, N},
    {GlobalItemID::FlashLight_3, ItemType::Other, N, N, N, N, 4, N, N, N, 2},
    {GlobalItemID::Ammo_Crate, ItemType::None, N, N, N, N, N, N, 57, 11, N},
    {GlobalItemID::Oil_Drill, ItemType::None, N, N, N, N, N, N, 20, 12, N},
    {GlobalItemID::Christmast_Ball, ItemType::Trading, N, N, N, 12, N, N, N, N, N},
    {GlobalItemID::HydraBite, ItemType::Weapon, 21, N, N, N, N, N, N, N, N},
};

// Turns the optional result into the table's notation: the member's number, or N when the item is
// outside family F. Axe_4 gives 3 for WeaponID and -1 for FoodID.
template <class F>
int Member(GlobalItemID id) {
    auto v = IdConverter::TryConvert<F>(id);
    return v ? static_cast<int>(*v) : N;
}

TEST(IdConverter, MatchesTheItemTable) {
    for (const Row& r : kTable) {
        // Adds the item's name to failures inside the loop, since the compared numbers alone would
        // not tell which row is wrong.
        SCOPED_TRACE(ToString(r.id));
        EXPECT_EQ(IdConverter::GetItemType(r.id), r.type);
        EXPECT_EQ(Member<WeaponID>(r.id), r.weapon);
        EXPECT_EQ(Member<FoodID>(r.id), r.food);
        EXPECT_EQ(Member<FuelID>(r.id), r.fuel);
        EXPECT_EQ(Member<TradingItemID>(r.id), r.trading);
        EXPECT_EQ(Member<OtherItemID>(r.id), r.other);
        EXPECT_EQ(Member<BagID>(r.id), r.bag);
        EXPECT_EQ(Member<ProductID>(r.id), r.product);
        EXPECT_EQ(Member<ContructionID>(r.id), r.contruction);
        EXPECT_EQ(Member<FlashLightID>(r.id), r.flash);
        // The membership tests agree with the conversions.
        EXPECT_EQ(IdConverter::IsWeaponID(r.id), r.weapon != N);
        // Comparing with N and not with 0 matters for rows such as None, whose food number is 0
        // and which still counts as a member.
        EXPECT_EQ(IdConverter::IsFoodID(r.id), r.food != N);
        EXPECT_EQ(IdConverter::IsFuelID(r.id), r.fuel != N);
        EXPECT_EQ(IdConverter::IsTradingItemID(r.id), r.trading != N);
        EXPECT_EQ(IdConverter::IsOtherID(r.id), r.other != N);
        EXPECT_EQ(IdConverter::IsBagID(r.id), r.bag != N);
        EXPECT_EQ(IdConverter::IsProductID(r.id), r.product != N);
        EXPECT_EQ(IdConverter::IsContructionID(r.id), r.contruction != N);
        EXPECT_EQ(IdConverter::IsFlashID(r.id), r.flash != N);
    }
}

TEST(IdConverter, ItemTypeIsNoneForCraftedThingsAndNeverProduct) {
    // Covers the defined values 0 to 83. A new item needs this bound raised, and the ranges below
    // too if it has no item type.
    for (int v = 0; v < 84; ++v) {
        auto id = static_cast<GlobalItemID>(v);
        ItemType t = IdConverter::GetItemType(id);
        // Items that can be crafted still report their own kind: Axe_1 is also a product, yet its
        // type is Weapon.
        EXPECT_NE(t, ItemType::Product) << v;
        // The first range runs from None (43) to Torch (59), the second from Ammo_Crate (73) to
        // Oil_Drill (75). The numbers between them, 60 to 72, are the bandage, guns, ammunition
        // and flashlights, which do have a type.
        bool crafted = (v >= 43 && v <= 59) || (v >= 73 && v <= 75);
        EXPECT_EQ(t == ItemType::None, crafted) << v;
    }
    // A saved number that names no item.
    EXPECT_EQ(IdConverter::GetItemType(static_cast<GlobalItemID>(200)), ItemType::None);
}

// One failing conversion, with a label for the trace and the exact text that the exception must
// carry.
struct ThrowCase {
    const char* what;
    // Stored as a callable so that the conversion runs inside the try block below and not while
    // the table is being built.
    std::function<void()> convert;
    const char* message;
};

TEST(IdConverter, ConversionOutsideTheFamilyThrowsNamingBoth) {
    // Two cases are easy to get wrong. None does not convert to every family, as FlashLightID
    // lacks that member. Log_Wall is a product (14) but not a ContructionID, although it stands
    // among the crafted things. An undefined value has no name, so its message starts with the
    // number.
    const ThrowCase cases[] = {
        {"Key to ProductID", [] { IdConverter::ToProductID(GlobalItemID::Key); }, "Key is not a ProductID"},
        {"Apple to WeaponID", [] { IdConverter::ToWeaponID(GlobalItemID::Apple); }, "Apple is not a WeaponID"},
        {"None to FlashLightID", [] { IdConverter::ToFlashID(GlobalItemID::None); }, "None is not a FlashLightID"},
        {"Log_Wall to ContructionID", [] { IdConverter::ToContructionID(GlobalItemID::Log_Wall); },
         "Log_Wall is not a ContructionID"},
        {"undefined 200 to FoodID", [] { IdConverter::ToFoodID(static_cast<GlobalItemID>(200)); }, "200 is not a FoodID"},
    };
    // A mismatch is recorded without leaving the loop, so one run reports on the remaining cases
    // as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.convert();
            // Reached when the conversion returned normally. Without this line a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            // Compares the characters of the two C strings; EXPECT_EQ would compare their
            // addresses.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The reverse direction reports a missing match by returning GlobalItemID::None and does not
// throw, so a caller cannot tell a real None from a value without an item.
TEST(IdConverter, ToGlobalIDTakesAnyValue) {
    EXPECT_EQ(IdConverter::ToGlobalID(FuelID::Log), GlobalItemID::Log);
    // FuelID::Log is 0, and global number 0 is Axe_1, so getting 22 shows that the name was used.
    EXPECT_EQ(static_cast<int>(IdConverter::ToGlobalID(FuelID::Log)), 22);
    EXPECT_EQ(static_cast<int>(IdConverter::ToGlobalID(ContructionID::Bed_1)), 49);
    EXPECT_EQ(IdConverter::ToGlobalID(ProductID::Axe_2), GlobalItemID::Axe_2);
    EXPECT_EQ(IdConverter::ToGlobalID(FlashLightID::FlashLight_1), GlobalItemID::FlashLight_1);
    // None is 0 in this family and 43 globally, and it is matched by name like the others.
    EXPECT_EQ(IdConverter::ToGlobalID(TradingItemID::None), GlobalItemID::None);
    // Members without a global item, and things that are not identifiers at all.
    EXPECT_EQ(IdConverter::ToGlobalID(FuelID::OilBarrel), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(ProductID::Radar), GlobalItemID::None);
    // 22 is Log's global number, but a bare integer carries no member name to match. The string
    // and the null pointer below give None as well, even though the text spells an item.
    EXPECT_EQ(IdConverter::ToGlobalID(22), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(std::string("Log")), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(nullptr), GlobalItemID::None);
    // WeaponID ends at 28, so 99 has no name to look up.
    EXPECT_EQ(IdConverter::ToGlobalID(static_cast<WeaponID>(99)), GlobalItemID::None);
    // Any enumeration joins by name, not only the item families.
    EXPECT_EQ(IdConverter::ToGlobalID(ItemType::None), GlobalItemID::None);
    // The whole name has to match: Wolf_Pelt is an item, but Wolf is not.
    EXPECT_EQ(IdConverter::ToGlobalID(EnemyID::Wolf), GlobalItemID::None);
}

// Goes from family to global and back, which would expose two members of one family that land on
// the same item.
TEST(IdConverter, EveryFamilyMemberRoundTripsThroughTheGlobalId) {
    // The argument serves to pass the family type in; its value is not read. That is why the calls
    // below can hand over a value-initialised WeaponID{} without caring which member it is.
    auto roundTrip = [](auto family) {
        using F = decltype(family);
        for (const auto& e : EnumEntries<F>()) {
            GlobalItemID g = IdConverter::ToGlobalID(e.value);
            // Passes over the family's own None and members without a global item, such as
            // OilBarrel and Radar. These have no item to come back from.
            if (g == GlobalItemID::None) continue;
            EXPECT_EQ(EnumName(g), e.name);
            // TryConvert gives an optional, and an empty one compares unequal to the member, so a
            // failed conversion back is reported here without being dereferenced.
            EXPECT_EQ(IdConverter::TryConvert<F>(g), e.value) << e.name;
        }
    };
    roundTrip(WeaponID{});
    roundTrip(FoodID{});
    roundTrip(FuelID{});
    roundTrip(TradingItemID{});
    roundTrip(OtherItemID{});
    roundTrip(BagID{});
    roundTrip(ProductID{});
    roundTrip(ContructionID{});
    roundTrip(FlashLightID{});
}

// The numbers are saved (inventory, quick bar, preference lists) and authored (tables), so
// every member of every item enumeration is pinned here, with the family GetItemType gives.
struct Numbered {
    // A view does not own its text. The lists below use string literals, which last for the whole
    // program.
    std::string_view name;
    int number;
};

// Compares an enumeration with the full expected list, position by position, so a renamed,
// renumbered, added, removed or reordered member is noticed. The listed members must therefore
// stand in the order that EnumEntries returns them.
template <class E>
void ExpectExactly(std::initializer_list<Numbered> members) {
    // Names the enumeration in a failure, as this helper is called for many of them and its line
    // numbers are the same each time.
    SCOPED_TRACE(EnumTypeName<E>());
    const auto entries = EnumEntries<E>();
    // The loop indexes entries with the length of the other list, so unequal sizes must stop here.
    // A failed ASSERT returns from this helper alone, and the calling test carries on with the
    // next enumeration.
    ASSERT_EQ(entries.size(), members.size());
    std::size_t i = 0;
    for (const Numbered& m : members) {
        EXPECT_EQ(entries[i].name, m.name);
        EXPECT_EQ(static_cast<int>(entries[i].value), m.number) << m.name;
        ++i;
    }
}

// One global item with its stored number and the type that GetItemType must give for it.
struct GlobalRow {
    int number;
    std::string_view name;
    ItemType type;
};

// None sits at 43 in the middle of the range, with real items on both sides, so it cannot be used
// as an end marker or a count. Weapons are not contiguous either: they fill 0 to 14, 61 to 66 and
// 77 to 83.
const GlobalRow kEveryGlobalItem[] = {
    {0, "Axe_1", ItemType::Weapon},
    {1, "Axe_2", ItemType::Weapon},
    {2, "Axe_3", ItemType::Weapon},
    {3, "Axe_4", ItemType::Weapon},
    {4, "Axe_5", ItemType::Weapon},
    {5, "Spear", ItemType::Weapon},
    {6, "CrowBar", ItemType::Weapon},
    {7, "Needle_Club", ItemType::Weapon},
    {8, "Machele", ItemType::Weapon},
    {9, "Saw_Bat", ItemType::Weapon},
    {10, "Shield_1", ItemType::Weapon},
    {11, "Shield_2", ItemType::Weapon},
    {12, "Shield_3", ItemType::Weapon},
    {13, "Shield_4", ItemType::Weapon},
    {14, "Shield_5", ItemType::Weapon},
    {15, "Apple", ItemType::Food},
    {16, "Berry", ItemType::Food},
    {17, "Carrot", ItemType::Food},
    {18, "Morsel", ItemType::Food},
    {19, "CookedMorsel", ItemType::Food},
    {20, "Steak", ItemType::Food},
    {21, "CookedSteak", ItemType::Food},
    {22, "Log", ItemType::Fuel},
    {23, "OldChair", ItemType::Fuel},
    {24, "Coal", ItemType::Fuel},
    {25, "GasCan", ItemType::Fuel},
    {26, "Bolt", ItemType::Trading},
    {27, "SheetMetal", ItemType::Trading},
    {28, "BrokenFan", ItemType::Trading},
    {29, "BrokenRadio", ItemType::Trading},
    {30, "BrokenEngine", ItemType::Trading},
    {31, "Bunny_Foot", ItemType::Trading},
    {32, "Pig_Tail", ItemType::Trading},
    {33, "Wolf_Pelt", ItemType::Trading},
    {34, "AlphaWolf_Pelt", ItemType::Trading},
    {35, "Bear_Pelt", ItemType::Trading},
    {36, "Cultist_Gem", ItemType::Trading},
    {37, "Pouch_I", ItemType::Bag},
    {38, "Pouch_II", ItemType::Bag},
    {39, "Pouch_III", ItemType::Bag},
    {40, "Backpack_I", ItemType::Bag},
    {41, "Backpack_II", ItemType::Bag},
    {42, "Key", ItemType::Other},
    {43, "None", ItemType::None},
    {44, "Crafting_Bench_1", ItemType::None},
    {45, "Crafting_Bench_2", ItemType::None},
    {46, "Crafting_Bench_3", ItemType::None},
    {47, "Crafting_Bench_4", ItemType::None},
    {48, "Crafting_Bench_5", ItemType::None},
    {49, "Bed_1", ItemType::None},
    {50, "Bed_2", ItemType::None},
    {51, "Bed_3", ItemType::None},
    {52, "Bed_4", ItemType::None},
    {53, "Bed_5", ItemType::None},
    {54, "Sun_Dial", ItemType::None},
    {55, "Farm_Plot", ItemType::None},
    {56, "Pig_Cage", ItemType::None},
    {57, "Bear_Trap", ItemType::None},
    {58, "Log_Wall", ItemType::None},
    {59, "Torch", ItemType::None},
    {60, "Bandage", ItemType::Other},
    {61, "CrossBow", ItemType::Weapon},
    {62, "ShotGun", ItemType::Weapon},
    {63, "RayGun", ItemType::Weapon},
    {64, "Revolver", ItemType::Weapon},
    {65, "ForzenShuriken", ItemType::Weapon},
    {66, "SnowBall", ItemType::Weapon},
    {67, "Revolver_Ammo", ItemType::Other},
    {68, "ShotGun_Ammo", ItemType::Other},
    {69, "Energy_Ammo", ItemType::Other},
    {70, "FlashLight_1", ItemType::Other},
    {71, "FlashLight_2", ItemType::Other},
    {72, "FlashLight_3", ItemType::Other},
    {73, "Ammo_Crate", ItemType::None},
    {74, "Boost_Pad", ItemType::None},
    {75, "Oil_Drill", ItemType::None},
    {76, "Christmast_Ball", ItemType::Trading},
    {77, "HydraBite", ItemType::Weapon},
    {78, "Aetherius", ItemType::Weapon},
    {79, "Darkheart", ItemType::Weapon},
    {80, "DragonHammer", ItemType::Weapon},
    {81, "Glaive", ItemType::Weapon},
    {82, "FrostReaver", ItemType::Weapon},
    {83, "VeilPiecer", ItemType::Weapon},
};

TEST(IdConverter, EveryMemberKeepsItsStoredNumber) {
    // The loop below walks the table, so a member added to the enumeration without a row would go
    // unseen but for this size check.
    ASSERT_EQ(EnumEntries<GlobalItemID>().size(), std::size(kEveryGlobalItem));
    for (const GlobalRow& r : kEveryGlobalItem) {
        SCOPED_TRACE(r.name);
        // Looks the member up by name and then compares its number. Starting from the number would
        // not separate a renamed item from a moved one.
        auto id = ParseEnum<GlobalItemID>(r.name);
        // Guards the dereferences that follow. An unknown name ends the whole test here, before
        // the family lists are compared.
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(static_cast<int>(*id), r.number);
        EXPECT_EQ(IdConverter::GetItemType(*id), r.type);
    }
    // The size is part of the stored form. The signed type lets an undefined ItemType such as -3
    // keep its sign.
    static_assert(sizeof(GlobalItemID) == 1 && sizeof(ItemType) == 4 &&
                  std::is_signed_v<std::underlying_type_t<ItemType>>);
    // Product is a member with number 6, although GetItemType does not return it for a defined
    // item.
    ExpectExactly<ItemType>({{"Weapon", 0},
                             {"Food", 1},
                             {"Fuel", 2},
                             {"Trading", 3},
                             {"Bag", 4},
                             {"Other", 5},
                             {"Product", 6},
                             {"None", 7}});
    // Numbers 0 to 14 equal the global ones, which can hide a conversion by number. The two part
    // at CrossBow, 15 here and 61 globally.
    ExpectExactly<WeaponID>(
        {{"Axe_1", 0},     {"Axe_2", 1},        {"Axe_3", 2},       {"Axe_4", 3},      {"Axe_5", 4},
         {"Spear", 5},     {"CrowBar", 6},      {"Needle_Club", 7}, {"Machele", 8},    {"Saw_Bat", 9},
         {"Shield_1", 10}, {"Shield_2", 11},    {"Shield_3", 12},   {"Shield_4", 13},  {"Shield_5", 14},
         {"CrossBow", 15}, {"ShotGun", 16},     {"RayGun", 17},     {"Revolver", 18},  {"ForzenShuriken", 19},
         {"SnowBall", 20}, {"HydraBite", 21},   {"Aetherius", 22},  {"Darkheart", 23}, {"DragonHammer", 24},
         {"Glaive", 25},   {"FrostReaver", 26}, {"VeilPiecer", 27}, {"None", 28}});
    // None comes first, so a zeroed FoodID means no food. In families where None is last, zero is
    // a real item.
    ExpectExactly<FoodID>({{"None", 0},
                           {"Apple", 1},
                           {"Berry", 2},
                           {"Carrot", 3},
                           {"Morsel", 4},
                           {"CookedMorsel", 5},
                           {"Steak", 6},
                           {"CookedSteak", 7}});
    // With None at 5, a zeroed FuelID is Log.
    ExpectExactly<FuelID>({{"Log", 0}, {"OldChair", 1}, {"Coal", 2}, {"GasCan", 3}, {"OilBarrel", 4}, {"None", 5}});
    // Bolt to Cultist_Gem are the global numbers less 25, so 26 becomes 1 and 36 becomes 11.
    // Christmast_Ball breaks the pattern, going from 76 to 12, so the offset cannot replace the
    // lookup by name.
    ExpectExactly<TradingItemID>({{"None", 0},
                                  {"Bolt", 1},
                                  {"SheetMetal", 2},
                                  {"BrokenFan", 3},
                                  {"BrokenRadio", 4},
                                  {"BrokenEngine", 5},
                                  {"Bunny_Foot", 6},
                                  {"Pig_Tail", 7},
                                  {"Wolf_Pelt", 8},
                                  {"AlphaWolf_Pelt", 9},
                                  {"Bear_Pelt", 10},
                                  {"Cultist_Gem", 11},
                                  {"Christmast_Ball", 12}});
    // The ammunition runs in the opposite order to the global list: Energy_Ammo is 5 here and 69
    // there, while Revolver_Ammo is 7 here and 67 there.
    ExpectExactly<OtherItemID>({{"Key", 0},
                                {"Bandage", 1},
                                {"FlashLight_1", 2},
                                {"FlashLight_2", 3},
                                {"FlashLight_3", 4},
                                {"Energy_Ammo", 5},
                                {"ShotGun_Ammo", 6},
                                {"Revolver_Ammo", 7},
                                {"None", 8}});
    // The five bags are the global numbers 37 to 41 less 37, and None follows them.
    ExpectExactly<BagID>(
        {{"Pouch_I", 0}, {"Pouch_II", 1}, {"Pouch_III", 2}, {"Backpack_I", 3}, {"Backpack_II", 4}, {"None", 5}});
    // This order follows no offset from the global one. The two pelts even change places:
    // Bear_Pelt is 46 and AlphaWolf_Pelt 47 here, against 35 and 34 globally. Radar, at 21, has no
    // global item.
    ExpectExactly<ProductID>({{"Crafting_Bench_1", 0},
                              {"Crafting_Bench_2", 1},
                              {"Crafting_Bench_3", 2},
                              {"Crafting_Bench_4", 3},
                              {"Crafting_Bench_5", 4},
                              {"Bed_1", 5},
                              {"Bed_2", 6},
                              {"Bed_3", 7},
                              {"Bed_4", 8},
                              {"Bed_5", 9},
                              {"Sun_Dial", 10},
                              {"Farm_Plot", 11},
                              {"Pig_Cage", 12},
                              {"Bear_Trap", 13},
                              {"Log_Wall", 14},
                              {"Torch", 15},
                              {"Axe_1", 16},
                              {"CrowBar", 17},
                              {"Pouch_I", 18},
                              {"Spear", 19},
                              {"Oil_Drill", 20},
                              {"Radar", 21},
                              {"Shield_2", 22},
                              {"Axe_2", 23},
                              {"Needle_Club", 24},
                              {"Pouch_III", 25},
                              {"Shield_4", 26},
                              {"Axe_4", 27},
                              {"Saw_Bat", 28},
                              {"Backpack_II", 29},
                              {"Axe_3", 30},
                              {"Axe_5", 31},
                              {"Machele", 32},
                              {"Shield_1", 33},
                              {"Shield_3", 34},
                              {"Shield_5", 35},
                              {"Pouch_II", 36},
                              {"Backpack_I", 37},
                              {"Bolt", 38},
                              {"SheetMetal", 39},
                              {"BrokenFan", 40},
                              {"BrokenRadio", 41},
                              {"BrokenEngine", 42},
                              {"Bunny_Foot", 43},
                              {"Pig_Tail", 44},
                              {"Wolf_Pelt", 45},
                              {"Bear_Pelt", 46},
                              {"AlphaWolf_Pelt", 47},
                              {"Cultist_Gem", 48},
                              {"Log", 49},
                              {"OldChair", 50},
                              {"Coal", 51},
                              {"GasCan", 52},
                              {"CrossBow", 53},
                              {"ShotGun", 54},
                              {"Boost_Pad", 55},
                              {"Revolver", 56},
                              {"Ammo_Crate", 57},
                              {"RayGun", 58},
                              {"ForzenShuriken", 59},
                              {"SnowBall", 60},
                              {"None", 61}});
    // Bear_Trap and Torch come before Pig_Cage here, while globally Pig_Cage (56) precedes both.
    ExpectExactly<ContructionID>({{"Bed_1", 0},
                                  {"Bed_2", 1},
                                  {"Bed_3", 2},
                                  {"Bed_4", 3},
                                  {"Bed_5", 4},
                                  {"Sun_Dial", 5},
                                  {"Farm_Plot", 6},
                                  {"Bear_Trap", 7},
                                  {"Torch", 8},
                                  {"Pig_Cage", 9},
                                  {"Boost_Pad", 10},
                                  {"Ammo_Crate", 11},
                                  {"Oil_Drill", 12},
                                  {"None", 13}});
    // With no None in this family, a zeroed FlashLightID is FlashLight_1, and absence has to be
    // shown some other way, as TryConvert does with an empty optional.
    ExpectExactly<FlashLightID>({{"FlashLight_1", 0}, {"FlashLight_2", 1}, {"FlashLight_3", 2}});
}

}  // namespace
