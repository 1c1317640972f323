#include "game/core/Item/IdConverter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "game/core/ScriptData/EnemyID.h"

namespace {

TEST(IdConverter, ConvertsByMemberName) {
    EXPECT_EQ(IdConverter::ToFoodID(GlobalItemID::Apple), FoodID::Apple);
    EXPECT_EQ(static_cast<int>(IdConverter::ToFoodID(GlobalItemID::Apple)), 1);
    EXPECT_EQ(static_cast<int>(IdConverter::ToFuelID(GlobalItemID::Log)), 0);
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
    int weapon, food, fuel, trading, other, bag, product, contruction, flash;  // -1: not a member
};
constexpr int N = -1;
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

template <class F>
int Member(GlobalItemID id) {
    auto v = IdConverter::TryConvert<F>(id);
    return v ? static_cast<int>(*v) : N;
}

TEST(IdConverter, MatchesTheItemTable) {
    for (const Row& r : kTable) {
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
    for (int v = 0; v < 84; ++v) {
        auto id = static_cast<GlobalItemID>(v);
        ItemType t = IdConverter::GetItemType(id);
        EXPECT_NE(t, ItemType::Product) << v;
        bool crafted = (v >= 43 && v <= 59) || (v >= 73 && v <= 75);
        EXPECT_EQ(t == ItemType::None, crafted) << v;
    }
    // A saved number that names no item.
    EXPECT_EQ(IdConverter::GetItemType(static_cast<GlobalItemID>(200)), ItemType::None);
}

struct ThrowCase {
    const char* what;
    std::function<void()> convert;
    const char* message;
};

TEST(IdConverter, ConversionOutsideTheFamilyThrowsNamingBoth) {
    const ThrowCase cases[] = {
        {"Key to ProductID", [] { IdConverter::ToProductID(GlobalItemID::Key); }, "Key is not a ProductID"},
        {"Apple to WeaponID", [] { IdConverter::ToWeaponID(GlobalItemID::Apple); }, "Apple is not a WeaponID"},
        {"None to FlashLightID", [] { IdConverter::ToFlashID(GlobalItemID::None); }, "None is not a FlashLightID"},
        {"Log_Wall to ContructionID", [] { IdConverter::ToContructionID(GlobalItemID::Log_Wall); },
         "Log_Wall is not a ContructionID"},
        {"undefined 200 to FoodID", [] { IdConverter::ToFoodID(static_cast<GlobalItemID>(200)); }, "200 is not a FoodID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.convert();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(IdConverter, ToGlobalIDTakesAnyValue) {
    EXPECT_EQ(IdConverter::ToGlobalID(FuelID::Log), GlobalItemID::Log);
    EXPECT_EQ(static_cast<int>(IdConverter::ToGlobalID(FuelID::Log)), 22);
    EXPECT_EQ(static_cast<int>(IdConverter::ToGlobalID(ContructionID::Bed_1)), 49);
    EXPECT_EQ(IdConverter::ToGlobalID(ProductID::Axe_2), GlobalItemID::Axe_2);
    EXPECT_EQ(IdConverter::ToGlobalID(FlashLightID::FlashLight_1), GlobalItemID::FlashLight_1);
    EXPECT_EQ(IdConverter::ToGlobalID(TradingItemID::None), GlobalItemID::None);
    // Members without a global item, and things that are not identifiers at all.
    EXPECT_EQ(IdConverter::ToGlobalID(FuelID::OilBarrel), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(ProductID::Radar), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(22), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(std::string("Log")), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(nullptr), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(static_cast<WeaponID>(99)), GlobalItemID::None);
    // Any enumeration joins by name, not only the item families.
    EXPECT_EQ(IdConverter::ToGlobalID(ItemType::None), GlobalItemID::None);
    EXPECT_EQ(IdConverter::ToGlobalID(EnemyID::Wolf), GlobalItemID::None);
}

TEST(IdConverter, EveryFamilyMemberRoundTripsThroughTheGlobalId) {
    auto roundTrip = [](auto family) {
        using F = decltype(family);
        for (const auto& e : EnumEntries<F>()) {
            GlobalItemID g = IdConverter::ToGlobalID(e.value);
            if (g == GlobalItemID::None) continue;
            EXPECT_EQ(EnumName(g), e.name);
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

}  // namespace
