/*
 * Tests the loaded tables against the enums and against each other, and reports a problem as file,
 * place and reason. Validate passes one Checker through a fixed sequence of Check functions, which
 * call Fail whenever a rule is broken. The Checker keeps the first message, so the order of those
 * calls decides which problem is shown. Shared rules, such as required rows and lower bounds, live
 * in small templates that take a pointer to member and so work for different row types. The data
 * is read through const references and is not changed.
 */
#include "game/core/Data/GameDataValidator.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Data/DataFiles.h"
#include "game/core/Item/GameEnum.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"

namespace {
namespace F = DataFiles;

// Campfire levels go 0 to 6; the rows read by position cover levels 1 to 6.
constexpr int kCampfireRows = 6;
// Inclusive bound: the tables keyed by campfire level need rows 0 to 6, seven in all, one more
// than kCampfireRows.
constexpr int kMaxCampfireLevel = 6;
// The craftLevel message spells this range out as "1 to 5", so change the two together.
constexpr int kBenchLevels = 5;
// Tile ids run from 0 to one below this. The messages in CheckRewardTiles also spell out "0 to 9"
// and "ten".
constexpr int kRemoveRewardTiles = 10;

// Lets the checks run on after a failure without passing a result back through each helper. The
// stored text is also the state: an empty string means no problem so far.
class Checker {
public:
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The first call wins and later ones are dropped, so a caller needs to stop early only where
    // going on would read past the end of a list. The separators keep the stored text from being
    // empty, which ok() depends on.
    void Fail(std::string_view file, const std::string& where, const std::string& what) {
        if (error_.empty()) error_ = std::string(file) + ": " + where + ": " + what;
    }

private:
    // Empty until the first Fail, then not changed again.
    std::string error_;
};

// Builds the place part of a message, with the row counted from 0: At("rawFuels", 2, "FuelID")
// gives "rawFuels[2].FuelID".
std::string At(std::string_view list, std::size_t row, std::string_view field) {
    return std::string(list) + "[" + std::to_string(row) + "]." + std::string(field);
}

// Collects the values from the enum's reflected entries, so a member added to the enum becomes a
// required key without an edit here. The member to leave out is recognised by its name "None", not
// by its numeric value.
template <ReflectedEnum E>
std::vector<E> Members(bool withNone) {
    std::vector<E> out;
    for (const auto& e : EnumEntries<E>())
        if (withNone || e.name != "None") out.push_back(e.value);
    return out;
}

// Every key needs a row whose `member` equals it.
template <class Row, class Key>
void RequireRows(Checker& c, std::string_view file, std::string_view list, const std::vector<Row>& rows,
                 Key Row::*member, const std::vector<Key>& keys) {
    // Driven by the keys, not by the rows: several rows with the same key pass, and so do rows
    // whose key is not in the list.
    for (Key key : keys) {
        bool found = std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.*member == key; });
        if (!found) {
            // Decided at compile time, because Key is a plain int for the level tables and
            // EnumTypeName must not be instantiated for it.
            if constexpr (ReflectedEnum<Key>)
                c.Fail(file, std::string(list), "no row for " + std::string(EnumTypeName<Key>()) + " " + ToString(key));
            else
                c.Fail(file, std::string(list), "no row for " + std::to_string(key));
            // One missing key is enough; Fail would drop the message for a second one.
            return;
        }
    }
}

// Tests one int field of each row against an inclusive minimum. With a minimum of 1, a Qty of 1
// passes and a Qty of 0 gives "quantity 0 is below 1". An empty list passes, so a table that must
// have rows needs RequireRows as well.
template <class Row>
void AtLeast(Checker& c, std::string_view file, std::string_view list, const std::vector<Row>& rows,
             std::string_view field, int Row::*member, int minimum, std::string_view what) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].*member < minimum) {
            c.Fail(file, At(list, i, field),
                   std::string(what) + " " + std::to_string(rows[i].*member) + " is below " + std::to_string(minimum));
            return;
        }
}

// A weight of zero passes. The colon in the label makes the joined message read "negative weight:
// -3 is below 0".
template <class Row>
void Weights(Checker& c, std::string_view file, std::string_view list, const std::vector<Row>& rows,
             std::string_view field, int Row::*member) {
    AtLeast(c, file, list, rows, field, member, 0, "negative weight:");
}

// The item's family must be the one the row claims, or spawning it would convert the id into
// the wrong family and fail.
void ItemTypeMatches(Checker& c, std::string_view file, const std::string& where, ItemType type, GlobalItemID id) {
    // None is tested before the families are compared, so an empty item is reported as such even
    // when the row's type agrees with what GetItemType returns for it.
    ItemType actual = IdConverter::GetItemType(id);
    if (id == GlobalItemID::None)
        c.Fail(file, where, "the item is None");
    else if (type != actual)
        c.Fail(file, where, "item type " + ToString(type) + " does not match " + ToString(id) + ", which is " +
                                ToString(actual));
}

// Rewards spawned in front of the player go through the families the item spawner knows.
void Spawnable(Checker& c, std::string_view file, const std::string& where, GlobalItemID id) {
    // A list of allowed families: a new ItemType falls into the default branch and is refused
    // until it is added here. Bags, for instance, are refused.
    switch (IdConverter::GetItemType(id)) {
        case ItemType::Weapon:
        case ItemType::Food:
        case ItemType::Fuel:
        case ItemType::Trading:
        case ItemType::Other: return;
        default: c.Fail(file, where, ToString(id) + " cannot be spawned as a world item");
    }
}

// Covers tables that are indexed by row number instead of searched by key, so the row count and,
// for trees, the row order matter. Each early return comes after a recorded failure and protects
// the indexing that follows, such as trees[1] or times[0].
void CheckByPosition(Checker& c, const GameData& d) {
    const auto& fires = d.rawCampFireData.rawCampFires;
    // A lower bound only. Rows beyond the sixth are accepted, and the loop below holds them to the
    // same rules.
    if (fires.size() < static_cast<std::size_t>(kCampfireRows)) {
        c.Fail(F::RawCampFireData, "rawCampFires",
               std::to_string(fires.size()) + " rows; the campfire reads rows 0 to 5 by position");
        return;
    }
    for (std::size_t i = 0; i < fires.size(); ++i) {
        // Written as "not above 0" instead of "at most 0" so that a NaN, for which every ordering
        // comparison is false, fails too.
        if (!(fires[i].FuelConsumeInterval > 0.0f))
            c.Fail(F::RawCampFireData, At("rawCampFires", i, "FuelConsumeInterval"), "must be above 0");
        // The zone's base scale is divided by it.
        if (!(fires[i].LightArea > 0.0f))
            c.Fail(F::RawCampFireData, At("rawCampFires", i, "LightArea"), "must be above 0");
        // A running total: a requirement not above the previous one levels up on the next feed.
        if (i > 0 && fires[i].FuelRequired <= fires[i - 1].FuelRequired)
            c.Fail(F::RawCampFireData, At("rawCampFires", i, "FuelRequired"),
                   std::to_string(fires[i].FuelRequired) + " is not above the previous level's " +
                       std::to_string(fires[i - 1].FuelRequired));
    }

    const auto& trees = d.rawTreeData.rawTrees;
    // Only the first two rows are examined; further rows are accepted as they are.
    if (trees.size() < 2) {
        c.Fail(F::RawTreeData, "rawTrees", std::to_string(trees.size()) + " rows; both tree sizes are read by position");
        return;
    }
    // The row number must equal the numeric value of its TreeSize. Two swapped rows would hold
    // both sizes and still fail, since a reader using the size as an index would get the wrong
    // one.
    for (std::size_t i = 0; i < 2; ++i)
        if (static_cast<std::size_t>(trees[i].TreeSize) != i)
            c.Fail(F::RawTreeData, At("rawTrees", i, "TreeSize"),
                   "row " + std::to_string(i) + " must be " + ToString(static_cast<TreeSize>(i)));

    const auto& times = d.rawTimeData.rawTimes;
    if (times.empty()) {
        c.Fail(F::RawTimeData, "rawTimes", "no rows; the clock reads row 0");
        return;
    }
    // Only row 0 is tested, as it is the one the clock reads. The negated comparison refuses NaN
    // here as well.
    if (!(times[0].RealLifeTime_InSeconds > 0.0f))
        c.Fail(F::RawTimeData, At("rawTimes", 0, "RealLifeTime_InSeconds"), "must be above 0");
    if (!(times[0].InGameTime_InSeconds > 0.0f))
        c.Fail(F::RawTimeData, At("rawTimes", 0, "InGameTime_InSeconds"), "must be above 0 (the sky and sun divide by it)");
}

// Asks for a row for each member of the listed enums, then for keys that no single enum supplies,
// then for entries in the game config. Members(true) marks the tables where None needs a row of
// its own, and Members(false) those where it may be absent. Adding a member to one of these enums
// therefore makes start-up fail until its row is authored.
void CheckRequiredRows(Checker& c, const GameData& d) {
    RequireRows(c, F::RawFuelData, "rawFuels", d.rawFuelData.rawFuels, &RawFuel::FuelID, Members<FuelID>(false));
    RequireRows(c, F::RawFoodData, "rawFoods", d.rawFoodData.rawFoods, &RawFood::FoodID, Members<FoodID>(false));
    RequireRows(c, F::RawWPData, "rawWPs", d.rawWeaponData.rawWPs, &RawWP::WeaponID, Members<WeaponID>(false));
    RequireRows(c, F::RawEnemyData, "rawEnemys", d.rawEnemyData.rawEnemys, &RawEnemy::EnemyID, Members<EnemyID>(true));
    // An unmapped event grants the None row, so it needs one too.
    RequireRows(c, F::RawExpData, "rawExps", d.rawExpData.rawExps, &RawExp::EventExpID, Members<EventExpID>(true));
    RequireRows(c, F::RawFlashlightData, "rawFlashlights", d.rawFlashlightData.rawFlashlights,
                &RawFlashlight::FlashlightID, Members<FlashLightID>(true));
    RequireRows(c, F::RawTradingItemData, "rawTradingItems", d.RawTradingItemData.rawTradingItems,
                &RawTradingItem::TradingItemID, Members<TradingItemID>(false));
    RequireRows(c, F::RawOutfitData, "rawOutfits", d.rawOutfitData.rawOutfits, &RawOutfit::CharacterType,
                Members<CharacterType>(true));
    RequireRows(c, F::RawPetData, "rawPets", d.rawPetData.rawPets, &RawPet::PetType, Members<PetType>(false));
    RequireRows(c, F::RawVehicleData, "rawVehicles", d.rawVehicleData.rawVehicles, &RawVehicle::VehicleType,
                Members<VehicleType>(false));
    RequireRows(c, F::RawBoosterData, "rawBoosters", d.rawBoosterData.rawBoosters, &RawBooster::BoosterType,
                Members<BoosterType>(true));
    RequireRows(c, F::RawChestData, "rawChests", d.rawChestData.rawChests, &RawChest::ChestType, Members<ChestType>(true));
    RequireRows(c, F::RawChestRewardsData, "rawChestRewardss", d.rawChestRewardsData.rawChestRewardss,
                &RawChestRewards::ChestType, Members<ChestType>(true));

    // Bag rows are keyed by GlobalItemID, so each BagID is converted before the comparison.
    std::vector<GlobalItemID> bags;
    for (BagID b : Members<BagID>(false)) bags.push_back(IdConverter::ToGlobalID(b));
    RequireRows(c, F::RawBagData, "rawBags", d.rawBagData.rawBags, &RawBag::BagID, bags);
    // Written by hand, not taken from an enum: a gun is required to have an ammo row only once it
    // is listed here.
    const std::vector<GlobalItemID> guns = {GlobalItemID::CrossBow, GlobalItemID::ShotGun, GlobalItemID::RayGun,
                                            GlobalItemID::Revolver, GlobalItemID::ForzenShuriken, GlobalItemID::SnowBall};
    RequireRows(c, F::RawAmmoPackData, "rawAmmoPacks", d.rawAmmoPackData.rawAmmoPacks, &RawAmmoPack::id, guns);

    // Level 0 is a key too, so the loop runs from 0 up to and including the maximum.
    std::vector<int> campfireLevels;
    for (int level = 0; level <= kMaxCampfireLevel; ++level) campfireLevels.push_back(level);
    RequireRows(c, F::rawBushSelectRateData, "rawBushSelectRates", d.rawBushSelectRateData.rawBushSelectRates,
                &rawBushSelectRate::Level, campfireLevels);
    RequireRows(c, F::rawTreeSelectRateData, "rawTreeSelectRates", d.rawTreeSelectRateData.rawTreeSelectRates,
                &rawTreeSelectRate::Level, campfireLevels);
    RequireRows(c, F::RawChestSpawnLimitData, "rawChestSpawnLimits", d.rawChestSpawnLimitData.rawChestSpawnLimits,
                &RawChestSpawnLimit::WallGroupLevel, campfireLevels);

    // Player levels 1 to the highest authored one, without a gap.
    const auto& levels = d.rawLevelData.rawLevels;
    // Starts at 0 so that an empty table is still defined; the max with 1 below then asks for
    // level 1, and the empty table fails.
    int highest = 0;
    for (const auto& row : levels) highest = std::max(highest, row.Level);
    std::vector<int> playerLevels;
    // Levels 1, 2 and 4 give a highest of 4 and the keys 1 to 4, so the message is "no row for 3".
    // The order of the rows does not matter.
    for (int level = 1; level <= std::max(highest, 1); ++level) playerLevels.push_back(level);
    RequireRows(c, F::RawLevelData, "rawLevels", levels, &RawLevel::Level, playerLevels);
    AtLeast(c, F::RawLevelData, "rawLevels", levels, "RequireExp", &RawLevel::RequireExp, 1, "requirement");

    // The vehicle info is a dictionary keyed by type, not a list of rows, so it is searched
    // directly instead of through RequireRows.
    for (VehicleType v : Members<VehicleType>(false))
        if (!d.gameConfig.vehicleInfoDict.contains(v))
            c.Fail(F::GameConfig, "vehicleInfoDict", "no entry for VehicleType " + ToString(v));
    // None is included here, so it needs a body model entry like the other character types.
    for (CharacterType t : Members<CharacterType>(true)) {
        const auto& entries = d.gameConfig.entries;
        if (std::none_of(entries.begin(), entries.end(), [&](const auto& e) { return e.characterType == t; }))
            c.Fail(F::GameConfig, "entries", "no body model for CharacterType " + ToString(t));
    }
}

// Applies the same lower bound to each table that is drawn from by weight, then makes sure the
// level-up offer has enough variety.
void CheckWeights(Checker& c, const GameData& d) {
    Weights(c, F::AIWeaponData, "aIWeapons", d.rawAIWeaponData.aIWeapons, "Rate", &AIWeapon::Rate);
    Weights(c, F::rawBushSelectRateData, "rawBushSelectRates", d.rawBushSelectRateData.rawBushSelectRates, "rate",
            &rawBushSelectRate::rate);
    Weights(c, F::rawTreeSelectRateData, "rawTreeSelectRates", d.rawTreeSelectRateData.rawTreeSelectRates, "rate",
            &rawTreeSelectRate::rate);
    Weights(c, F::RawLvBuffData, "rawLvBuffs", d.rawLvBuffData.rawLvBuffs, "rate", &RawLvBuff::rate);
    Weights(c, F::RawAIOutfitData, "rawAIOutfits", d.rawAIOutfit.rawAIOutfits, "Rate", &RawAIOutfit::Rate);
    Weights(c, F::RawAIPetData, "rawAIPets", d.rawAIPetData.rawAIPets, "Rate", &RawAIPet::Rate);
    Weights(c, F::RawAIVehicleData, "rawAIVehicles", d.rawAIVehicle.rawAIVehicles, "Rate", &RawAIVehicle::Rate);
    Weights(c, F::RawTradingNoelData, "rawTradingNoels", d.tradingNoelData.data.rawTradingNoels, "Rate",
            &RawTradingNoel::Rate);

    // The level-up panel fills three buff rows, one per buff type drawn.
    std::set<BuffStatsType> types;
    // The set folds repeated types together: three rows of types A, A and B count as two and fail,
    // although there are three rows.
    for (const auto& row : d.rawLvBuffData.rawLvBuffs) types.insert(row.buffStatsType);
    if (types.size() < 3)
        c.Fail(F::RawLvBuffData, "rawLvBuffs", std::to_string(types.size()) + " buff types; the level-up offer needs 3");
}

// Ties each product to a bench level, to an item family that suits its category, and to a
// construction row. The construction quantities and the material costs are tested after the loop.
void CheckProducts(Checker& c, const GameData& d) {
    const auto& products = d.rawProductData.rawProducts;
    const auto& contructions = d.rawContructionData.rawContructions;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const RawProduct& p = products[i];
        // Both ends are allowed, so 1 and 5 pass while 0 and 6 fail.
        if (p.craftLevel < 1 || p.craftLevel > kBenchLevels)
            c.Fail(F::RawProductData, At("rawProducts", i, "craftLevel"),
                   std::to_string(p.craftLevel) + " is not a bench level (1 to 5)");
        GlobalItemID global = IdConverter::ToGlobalID(p.productID);
        if (global == GlobalItemID::None) {
            c.Fail(F::RawProductData, At("rawProducts", i, "productID"), ToString(p.productID) + " is not an item");
            // Without an item id the family tests below have nothing to work on, so the rest of
            // this row is skipped.
            continue;
        }
        // Depends on the enum's order: each ProductID with a value up to Crafting_Bench_5 counts
        // as a bench. A product that is not a bench must be numbered after it.
        bool bench = static_cast<int>(p.productID) <= static_cast<int>(ProductID::Crafting_Bench_5);
        // Starts false so that a category value matching none of the cases is refused.
        bool fits = false;
        switch (p.ProductCategory) {
            case ProductCategory::Weapon: fits = IdConverter::IsWeaponID(global); break;
            case ProductCategory::Bag: fits = IdConverter::IsBagID(global); break;
            // Crafted constructions are placed through their ContructionID.
            case ProductCategory::Crafting: fits = bench || IdConverter::IsContructionID(global); break;
        }
        if (!fits)
            c.Fail(F::RawProductData, At("rawProducts", i, "ProductCategory"),
                   ToString(p.productID) + " cannot be crafted as " + ToString(p.ProductCategory));
        if (std::none_of(contructions.begin(), contructions.end(),
                         [&](const RawContruction& r) { return r.ProductID == p.productID; }))
            c.Fail(F::RawContructionData, "rawContructions", "no row for ProductID " + ToString(p.productID) +
                                                                 ", which the craft panel offers");
    }
    // Zero is accepted as a maximum; only negative numbers fail.
    AtLeast(c, F::RawContructionData, "rawContructions", contructions, "MaxQty", &RawContruction::MaxQty, 0, "quantity");

    const auto& mats = d.rawRequireMatData.rawRequiredMaterials;
    // The material's declared type must agree with its id, and None is not accepted as a material.
    for (std::size_t i = 0; i < mats.size(); ++i)
        ItemTypeMatches(c, F::RawRequiredMaterialData, At("rawRequiredMaterials", i, "matType"), mats[i].matType,
                        mats[i].matID);
    AtLeast(c, F::RawRequiredMaterialData, "rawRequiredMaterials", mats, "Qty", &RawRequiredMaterial::Qty, 1, "quantity");
}

// Goes table by table through the rows that turn one item into another or hand one out. Conversion
// fields are tested only where the row's own flag turns the conversion on.
void CheckItems(Checker& c, const GameData& d) {
    const auto& foods = d.rawFoodData.rawFoods;
    // A food that cannot be cooked may leave CookedProduct at None.
    for (std::size_t i = 0; i < foods.size(); ++i)
        if (foods[i].CanCook && foods[i].CookedProduct == FoodID::None)
            c.Fail(F::RawFoodData, At("rawFoods", i, "CookedProduct"), "a food that can be cooked must cook into a food");

    const auto& trading = d.RawTradingItemData.rawTradingItems;
    for (std::size_t i = 0; i < trading.size(); ++i) {
        // Without CanExtract the product and quantity are not tested, so such a row may leave them
        // unset.
        if (!trading[i].CanExtract) continue;
        if (trading[i].ExtractProduct == TradingItemID::None)
            c.Fail(F::RawTradingItemData, At("rawTradingItems", i, "ExtractProduct"),
                   "an extractable item must extract into a trading item");
        if (trading[i].Qty < 1)
            c.Fail(F::RawTradingItemData, At("rawTradingItems", i, "Qty"), "an extractable item must give at least 1");
    }

    const auto& drops = d.rawDropRateData.rawDropRates;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        // Two separate rules: the row's type must match the item, and the item's family must be
        // one that can be spawned. A None item is reported by the first.
        ItemTypeMatches(c, F::RawDropRateData, At("rawDropRates", i, "ItemType"), drops[i].ItemType, drops[i].ItemID);
        Spawnable(c, F::RawDropRateData, At("rawDropRates", i, "ItemID"), drops[i].ItemID);
    }

    const auto& rewards = d.rawChestRewardsData.rawChestRewardss;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        ItemTypeMatches(c, F::RawChestRewardsData, At("rawChestRewardss", i, "ItemType"), rewards[i].ItemType,
                        rewards[i].GlobalItemID);
        // Equal bounds pass and describe a single value.
        if (rewards[i].MinRateValue > rewards[i].MaxRateValue)
            c.Fail(F::RawChestRewardsData, At("rawChestRewardss", i, "MaxRateValue"), "below MinRateValue");
    }
    AtLeast(c, F::RawChestRewardsData, "rawChestRewardss", rewards, "MaxRewardQty", &RawChestRewards::MaxRewardQty, 1,
            "quantity");

    const auto& crates = d.rawAmmoCrateData.rawAmmoCrates;
    for (std::size_t i = 0; i < crates.size(); ++i) {
        ItemTypeMatches(c, F::RawAmmoCrateData, At("rawAmmoCrates", i, "matType"), crates[i].matType, crates[i].matID);
        if (crates[i].productID == AmmoType::None)
            c.Fail(F::RawAmmoCrateData, At("rawAmmoCrates", i, "productID"), "the ammunition is None");
    }
    // A kind's price is one cost per item.
    std::set<std::pair<AmmoType, GlobalItemID>> priced;
    // One ammunition kind may span several rows, each naming a different material. The insert
    // reports false when the same kind and material pair is already in the set, and that row is
    // the one named.
    for (std::size_t i = 0; i < crates.size(); ++i)
        if (!priced.insert({crates[i].productID, crates[i].matID}).second)
            c.Fail(F::RawAmmoCrateData, At("rawAmmoCrates", i, "matID"),
                   ToString(crates[i].matID) + " is named twice in the price of " + ToString(crates[i].productID));
    AtLeast(c, F::RawAmmoCrateData, "rawAmmoCrates", crates, "Qty", &RawAmmoCrate::Qty, 1, "quantity");
    // Required on each row, although the pack size is taken from the kind's first row.
    AtLeast(c, F::RawAmmoCrateData, "rawAmmoCrates", crates, "AmmoPack", &RawAmmoCrate::AmmoPack, 1, "quantity");
    // Zero is allowed for a gun's amount, unlike the crate quantities above.
    AtLeast(c, F::RawAmmoPackData, "rawAmmoPacks", d.rawAmmoPackData.rawAmmoPacks, "amount", &RawAmmoPack::amount, 0,
            "quantity");

    const auto& noels = d.tradingNoelData.data.rawTradingNoels;
    for (std::size_t i = 0; i < noels.size(); ++i) {
        ItemTypeMatches(c, F::RawTradingNoelData, At("rawTradingNoels", i, "itemType"), noels[i].itemType, noels[i].Id);
        // Stacked into the inventory, ammunition would be a stack no gun reads.
        const bool stacked = noels[i].itemType != ItemType::Bag && !Tarnwick::GameManager::ItemInBagPanel(noels[i].Id);
        // Ammunition passes when the trade is not stacked, which means its type is Bag or
        // ItemInBagPanel accepts the id.
        if (stacked && Tarnwick::GameManager::isAmmo(noels[i].Id))
            c.Fail(F::RawTradingNoelData, At("rawTradingNoels", i, "Id"),
                   ToString(noels[i].Id) + " is ammunition, which a trade would only stack in the inventory");
    }
}

// Checks two tables keyed by tile id under different rules: the first may have gaps and has no
// upper limit, while the second must fill tiles 0 to 9 exactly.
void CheckRewardTiles(Checker& c, const GameData& d) {
    const auto& inters = d.rawRewardInterData.rawInters;
    std::set<int> seen;
    for (std::size_t i = 0; i < inters.size(); ++i) {
        // The sign is tested first, so a negative id does not enter the set. Ids 0, 1, 1 fail at
        // row 2, where the insert finds 1 already present.
        if (inters[i].id < 0 || !seen.insert(inters[i].id).second)
            c.Fail(F::RawInterData, At("rawInters", i, "id"), "tile " + std::to_string(inters[i].id) + " is negative or repeated");
        Spawnable(c, F::RawInterData, At("rawInters", i, "GlobalItemID"), inters[i].GlobalItemID);
    }
    AtLeast(c, F::RawInterData, "rawInters", inters, "RewardQty", &RawInter::RewardQty, 1, "quantity");

    const auto& removes = d.rawRewardRemoveData.rawRemoveRewards;
    // Both tables use this set; without the reset, ids from the first table would be reported as
    // repeated in the second.
    seen.clear();
    for (std::size_t i = 0; i < removes.size(); ++i) {
        // The range is tested before the insert, so the set holds only ids from 0 to 9. The count
        // below relies on that.
        if (removes[i].id < 0 || removes[i].id >= kRemoveRewardTiles || !seen.insert(removes[i].id).second)
            c.Fail(F::RawRemoveRewardData, At("rawRemoveRewards", i, "id"),
                   "tile " + std::to_string(removes[i].id) + " is outside 0 to 9 or repeated");
        Spawnable(c, F::RawRemoveRewardData, At("rawRemoveRewards", i, "GlobalItemID"), removes[i].GlobalItemID);
    }
    // With unique ids inside the range, ten entries mean that no tile is missing; ids 0 to 8 alone
    // give "9 tiles". The count is skipped after an earlier failure, since a refused id would also
    // make it short.
    if (c.ok() && seen.size() != static_cast<std::size_t>(kRemoveRewardTiles))
        c.Fail(F::RawRemoveRewardData, "rawRemoveRewards",
               std::to_string(seen.size()) + " tiles; the ladder has ten (0 to 9)");
    AtLeast(c, F::RawRemoveRewardData, "rawRemoveRewards", removes, "Qty", &RawRemoveReward::Qty, 1, "quantity");
}

// Follows the reference from a special day to its cultist pack, then tests the quantity of each
// pack row, whether or not a day names it.
void CheckSpecialDays(Checker& c, const GameData& d) {
    const auto& days = d.rawDaySpecialEventData.rawDaySpecialEvents;
    const auto& packs = d._packData.rawCultistPacks;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The pack id matters only for a cultist attack; on other days it may hold any number.
        if (days[i].SpecialEvent != SpecialEvent::CultistAttack) continue;
        int id = days[i].CultistPackId;
        // One matching row is enough, and several rows may share a pack id.
        if (std::none_of(packs.begin(), packs.end(), [&](const RawCultistPack& p) { return p.Id == id; }))
            c.Fail(F::RawDaySpecialEventData, At("rawDaySpecialEvents", i, "CultistPackId"),
                   "no cultist pack " + std::to_string(id) + " in " + std::string(F::RawCultistPackData));
    }
    AtLeast(c, F::RawCultistPackData, "rawCultistPacks", packs, "Qty", &RawCultistPack::Qty, 1, "quantity");
}

// Lower bounds of zero for prices and two other amounts: a free outfit, a bag with no slots and a
// fuel without heat all pass, while negative numbers fail.
void CheckPrices(Checker& c, const GameData& d) {
    AtLeast(c, F::RawOutfitData, "rawOutfits", d.rawOutfitData.rawOutfits, "Price", &RawOutfit::Price, 0, "price");
    AtLeast(c, F::RawPetData, "rawPets", d.rawPetData.rawPets, "Price", &RawPet::Price, 0, "price");
    AtLeast(c, F::RawVehicleData, "rawVehicles", d.rawVehicleData.rawVehicles, "Price", &RawVehicle::Price, 0, "price");
    AtLeast(c, F::RawChestData, "rawChests", d.rawChestData.rawChests, "Price", &RawChest::Price, 0, "price");
    AtLeast(c, F::RawBagData, "rawBags", d.rawBagData.rawBags, "SlotNumber", &RawBag::SlotNumber, 0, "slot count");
    AtLeast(c, F::RawFuelData, "rawFuels", d.rawFuelData.rawFuels, "HeatAmount", &RawFuel::HeatAmount, 0, "heat");
}
}  // namespace

// Every check runs even after one has failed, so each must cope with data that an earlier one
// refused and guard its own indexing. For two problems in different groups, the message comes from
// the check called first. The error string is written only on failure and keeps its previous
// content on success.
bool GameDataValidator::Validate(const GameData& data, std::string& error) {
    Checker c;
    CheckByPosition(c, data);
    CheckRequiredRows(c, data);
    CheckWeights(c, data);
    CheckProducts(c, data);
    CheckItems(c, data);
    CheckRewardTiles(c, data);
    CheckSpecialDays(c, data);
    CheckPrices(c, data);
    if (c.ok()) return true;
    error = c.error();
    return false;
}
