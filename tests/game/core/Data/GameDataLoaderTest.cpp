/*
 * Checks that GameDataLoader::LoadAll accepts the shipped data and refuses damaged data with a
 * message that starts with the file and, where one applies, the row and field. The first test
 * reads the shipped folder directly. The others use BrokenData, which copies that folder to a
 * temporary place, damages a file there through Edit, Write or removal, and loads the copy.
 * kBadCases lists the damage with the start of the expected message, and one loop runs through it.
 * SetUp doubles as the reset between cases, so damage from one never reaches the next.
 */
#include "game/core/Data/GameDataLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "game/core/Item/IdConverter.h"
#include "tests/support/EngineTest.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The source of the copies as well as the data under test, so tests read from it and never write
// to it.
fs::path ShippedData() { return engine::Paths::ContentDir() / "data"; }

TEST(GameDataLoader, ShippedDataLoadsAndValidates) {
    GameData data;
    std::string error;
    ASSERT_TRUE(GameDataLoader::LoadAll(ShippedData(), data, error)) << error;
    EXPECT_TRUE(error.empty());

    const auto& fires = data.rawCampFireData.rawCampFires;
    ASSERT_EQ(fires.size(), 6u);
    // The first level is a few logs away; the last takes many days of fuel.
    int logHeat = 0;
    // logHeat stays 0 when no row is for Log. The assertion after the loop then ends the test
    // before the divisions below could divide by zero.
    for (const auto& f : data.rawFuelData.rawFuels)
        if (f.FuelID == FuelID::Log) logHeat = f.HeatAmount;
    ASSERT_GT(logHeat, 0);
    // Counts how many logs a level costs: at most 10 for the first, at least 500 for the last. A
    // change to either the log's heat or the campfire table can break these bounds.
    EXPECT_LE(fires[0].FuelRequired / logHeat, 10);
    EXPECT_GE(fires[5].FuelRequired / logHeat, 500);

    EXPECT_EQ(data.rawTreeData.rawTrees.size(), 2u);
    EXPECT_EQ(data.rawTimeData.rawTimes.size(), 1u);
    // The Christmas trades are held in two places, directly and under data. Both must have the
    // same number of rows after a load.
    EXPECT_EQ(data.tradingNoelData.rawTradingNoels.size(), data.tradingNoelData.data.rawTradingNoels.size());
    // The shipped speed must equal the default of a freshly made PlayerConfig, so a change to one
    // of them needs the same change to the other.
    EXPECT_EQ(data.playerConfig.MoveSpeed, PlayerConfig{}.MoveSpeed);

    // Every outfit has a body, so equipping never falls back with an error.
    testsupport::LogCapture logs;
    // The result is dropped on purpose: the call matters for the error it may log. The capture has
    // to exist before this loop to see it.
    for (const auto& e : EnumEntries<CharacterType>()) data.gameConfig.GetPlayerType(e.value);
    EXPECT_EQ(logs.Count(engine::LogType::Error), 0) << logs.All();
    // Checks the result itself, since a girl outfit given another body would not have to log an
    // error.
    for (CharacterType girl : data.gameConfig.girlCharacters)
        EXPECT_EQ(data.gameConfig.GetPlayerType(girl), PlayerType::Girl) << ToString(girl);
}

// A copy of the shipped data in which one file is changed.
class BrokenData : public ::testing::Test {
protected:
    // Makes a fresh copy and can be called again in the middle of a test, as the loops below do.
    // The process id and test name in the path keep test processes running side by side out of
    // each other's folders.
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("game_data_" + std::to_string(getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Needed on repeated calls: without an overwrite option, fs::copy reports an error for a
        // file that already exists. It also removes files a test has added.
        fs::remove_all(dir_);
        fs::copy(ShippedData(), dir_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Parses one file of the copy, lets change alter the parsed tree and writes the result back.
    // The file therefore stays valid JSON, and the loader's complaint must come from the content;
    // broken syntax goes through Write instead.
    void Edit(const std::string& file, const std::function<void(json&)>& change) {
        json j;
        {
            // The inner scope closes the input stream before Write opens the same path and
            // truncates it.
            std::ifstream in(dir_ / file);
            in >> j;
        }
        change(j);
        Write(file, j.dump(2));
    }
    // Replaces the whole file. The temporary stream is flushed and closed at the end of the
    // statement, so a load that follows sees the full text.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file, std::ios::trunc) << text; }

    fs::path dir_;
};

// One way to damage the data. change is tried first, then text, and with neither the file is
// deleted, so a row that sets both would ignore its text.
struct BadCase {
    const char* name;
    const char* file;
    std::function<void(json&)> change;  // empty: `text` replaces the file, or the file is removed
    std::optional<std::string> text;
    // Matching just the start lets a row leave out the end of a message, such as a list of reasons
    // or a row number that may shift.
    const char* expected;  // the whole message starts with it
};

// Returns a pointer into list, so a caller can alter the row in place; it holds until the list is
// changed. The first match wins, and nullptr means there was none. key should be a field the rows
// have, because operator[] on a non-const json object adds a null member for an absent one.
json* FindRow(json& list, const char* key, const char* value) {
    for (auto& row : list)
        if (row[key] == value) return &row;
    return nullptr;
}

// Removes the first match and returns at once, as erase invalidates the iterator. With no match
// the data stays complete, and the case then fails because the load succeeds.
void EraseRow(json& list, const char* key, const char* value) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)[key] == value) {
            list.erase(it);
            return;
        }
}

// Many rows rely on positions and values in the shipped tables, so editing a table can mean
// editing a case. Erasing index 4 of the player levels gives "no row for 5", as levels count from
// 1, while erasing index 6 of the bot tree rates gives "no row for 6", as those count from 0. The
// campfire case copies 900 from row 2 into row 3, which shows that an equal requirement is refused
// too.
const BadCase kBadCases[] = {
    // Files that cannot be read at all.
    {"missing file", "tables/RawFuelData.json", {}, std::nullopt, "tables/RawFuelData.json: cannot be read"},
    {"not JSON", "tables/RawFuelData.json", {}, std::string("{ \"rawFuels\": [ "), "tables/RawFuelData.json: not valid JSON"},
    // Wrong types and names, reported at the row and field.
    {"text for a number", "tables/RawFuelData.json", [](json& j) { j["rawFuels"][1]["HeatAmount"] = "ten"; }, {},
     "tables/RawFuelData.json: rawFuels[1].HeatAmount: expected a whole number, got the text \"ten\""},
    {"fraction for a whole number", "tables/RawFuelData.json", [](json& j) { j["rawFuels"][0]["HeatAmount"] = 2.5; }, {},
     "tables/RawFuelData.json: rawFuels[0].HeatAmount: expected a whole number, got the number 2.5"},
    {"number beyond int", "tables/RawFuelData.json", [](json& j) { j["rawFuels"][0]["HeatAmount"] = 3000000000LL; }, {},
     "tables/RawFuelData.json: rawFuels[0].HeatAmount: the number 3000000000 is too large"},
    {"unknown member name", "tables/RawFuelData.json", [](json& j) { j["rawFuels"][2]["FuelID"] = "Wood"; }, {},
     "tables/RawFuelData.json: rawFuels[2].FuelID: unknown FuelID member \"Wood\""},
    {"member name in the wrong case", "tables/RawFoodData.json", [](json& j) { j["rawFoods"][0]["FoodID"] = "apple"; }, {},
     "tables/RawFoodData.json: rawFoods[0].FoodID: unknown FoodID member \"apple\""},
    {"number for a member name", "tables/RawFuelData.json", [](json& j) { j["rawFuels"][2]["FuelID"] = 2; }, {},
     "tables/RawFuelData.json: rawFuels[2].FuelID: expected a FuelID member name, got the number 2"},
    {"boolean as text", "tables/RawFoodData.json", [](json& j) { j["rawFoods"][3]["CanCook"] = "yes"; }, {},
     "tables/RawFoodData.json: rawFoods[3].CanCook: expected true or false"},
    {"missing field", "tables/RawFoodData.json", [](json& j) { j["rawFoods"][0].erase("HarmfulHP"); }, {},
     "tables/RawFoodData.json: rawFoods[0].HarmfulHP: the field is missing"},
    {"misspelt field", "tables/RawFuelData.json", [](json& j) { j["rawFuels"][0]["HeatAmmount"] = 5; }, {},
     "tables/RawFuelData.json: rawFuels[0].HeatAmmount: unknown field"},
    {"missing list", "tables/RawFuelData.json", [](json& j) { j = json::object(); }, {},
     "tables/RawFuelData.json: rawFuels: the field is missing"},
    {"row that is not an object", "tables/RawFuelData.json", [](json& j) { j["rawFuels"][3] = 7; }, {},
     "tables/RawFuelData.json: rawFuels[3]: expected an object, got the number 7"},
    {"unknown dictionary key", "config/GameConfig.json", [](json& j) { j["vehicleInfoDict"]["Bicycle"] = j["vehicleInfoDict"]["Tiger"]; }, {},
     "config/GameConfig.json: vehicleInfoDict.Bicycle: unknown VehicleType member \"Bicycle\""},
    {"field inside a dictionary value", "config/GameConfig.json", [](json& j) { j["vehicleInfoDict"]["Tiger"]["MoveSpeed"] = "fast"; }, {},
     "config/GameConfig.json: vehicleInfoDict.Tiger.MoveSpeed: expected a number"},
    {"negative layer mask", "config/GroundCheckConfig.json", [](json& j) { j["vehicle"]["GroundLayers"] = -1; }, {},
     "config/GroundCheckConfig.json: vehicle.GroundLayers: the number -1 is out of range"},
    {"enumeration list entry", "config/GameConfig.json", [](json& j) { j["girlCharacters"][1] = "Princess"; }, {},
     "config/GameConfig.json: girlCharacters[1]: unknown CharacterType member \"Princess\""},
    // Rows the game needs.
    {"fuel without a row", "tables/RawFuelData.json", [](json& j) { EraseRow(j["rawFuels"], "FuelID", "Coal"); }, {},
     "tables/RawFuelData.json: rawFuels: no row for FuelID Coal"},
    {"experience without the None row", "tables/RawExpData.json", [](json& j) { EraseRow(j["rawExps"], "EventExpID", "None"); }, {},
     "tables/RawExpData.json: rawExps: no row for EventExpID None"},
    {"weapon without a row", "tables/RawWPData.json", [](json& j) { EraseRow(j["rawWPs"], "WeaponID", "Glaive"); }, {},
     "tables/RawWPData.json: rawWPs: no row for WeaponID Glaive"},
    {"gun without an ammunition pack", "tables/RawAmmoPackData.json", [](json& j) { EraseRow(j["rawAmmoPacks"], "id", "RayGun"); }, {},
     "tables/RawAmmoPackData.json: rawAmmoPacks: no row for GlobalItemID RayGun"},
    {"gap in the player levels", "tables/RawLevelData.json", [](json& j) { j["rawLevels"].erase(4); }, {},
     "tables/RawLevelData.json: rawLevels: no row for 5"},
    {"bot tree level without a rate", "tables/rawTreeSelectRateData.json", [](json& j) { j["rawTreeSelectRates"].erase(6); }, {},
     "tables/rawTreeSelectRateData.json: rawTreeSelectRates: no row for 6"},
    {"vehicle without settings", "config/GameConfig.json", [](json& j) { j["vehicleInfoDict"].erase("Tiger"); }, {},
     "config/GameConfig.json: vehicleInfoDict: no entry for VehicleType Tiger"},
    {"product without a construction row", "tables/RawContructionData.json",
     [](json& j) { EraseRow(j["rawContructions"], "ProductID", "Torch"); }, {},
     "tables/RawContructionData.json: rawContructions: no row for ProductID Torch"},
    {"cultist night without its pack", "tables/RawCultistPackData.json",
     [](json& j) {
         // Builds a new list without the rows of Id 1, however many there are. The message is
         // expected under the day event table, not the edited one, because the fault shows where
         // an event refers to the lost pack. The expected text stops at the bracket, leaving the
         // row number open.
         json kept = json::array();
         for (auto& row : j["rawCultistPacks"])
             if (row["Id"] != 1) kept.push_back(row);
         j["rawCultistPacks"] = kept;
     },
     {}, "tables/RawDaySpecialEventData.json: rawDaySpecialEvents["},
    // Tables read by position.
    {"five campfire rows", "tables/RawCampFireData.json", [](json& j) { j["rawCampFires"].erase(5); }, {},
     "tables/RawCampFireData.json: rawCampFires: 5 rows"},
    {"campfire requirement not rising", "tables/RawCampFireData.json",
     [](json& j) { j["rawCampFires"][3]["FuelRequired"] = j["rawCampFires"][2]["FuelRequired"]; }, {},
     "tables/RawCampFireData.json: rawCampFires[3].FuelRequired: 900 is not above the previous level's 900"},
    {"campfire zone of no size", "tables/RawCampFireData.json", [](json& j) { j["rawCampFires"][2]["LightArea"] = 0; }, {},
     "tables/RawCampFireData.json: rawCampFires[2].LightArea: must be above 0"},
    {"one tree row", "tables/RawTreeData.json", [](json& j) { j["rawTrees"].erase(1); }, {},
     "tables/RawTreeData.json: rawTrees: 1 rows"},
    {"tree rows swapped", "tables/RawTreeData.json", [](json& j) { std::swap(j["rawTrees"][0], j["rawTrees"][1]); }, {},
     "tables/RawTreeData.json: rawTrees[0].TreeSize: row 0 must be Big_Tree"},
    {"no clock row", "tables/RawTimeData.json", [](json& j) { j["rawTimes"] = json::array(); }, {},
     "tables/RawTimeData.json: rawTimes: no rows"},
    {"clock that does not advance", "tables/RawTimeData.json", [](json& j) { j["rawTimes"][0]["InGameTime_InSeconds"] = 0; }, {},
     "tables/RawTimeData.json: rawTimes[0].InGameTime_InSeconds: must be above 0"},
    // Weights and draws.
    {"negative buff weight", "tables/RawLvBuffData.json", [](json& j) { j["rawLvBuffs"][2]["rate"] = -1; }, {},
     "tables/RawLvBuffData.json: rawLvBuffs[2].rate: negative weight: -1 is below 0"},
    {"negative bot weapon weight", "tables/AIWeaponData.json", [](json& j) { j["aIWeapons"][0]["Rate"] = -5; }, {},
     "tables/AIWeaponData.json: aIWeapons[0].Rate: negative weight: -5 is below 0"},
    {"negative Christmas trade weight", "tables/RawTradingNoelData.json", [](json& j) { j["rawTradingNoels"][1]["Rate"] = -1; }, {},
     "tables/RawTradingNoelData.json: rawTradingNoels[1].Rate: negative weight"},
    {"two buff types", "tables/RawLvBuffData.json",
     [](json& j) {
         // Keeps all rows of two types, so the list can still hold more than two rows. What has to
         // fall short is the number of different types: 2, where the offer needs 3.
         json kept = json::array();
         for (auto& row : j["rawLvBuffs"])
             if (row["buffStatsType"] == "Atk" || row["buffStatsType"] == "Hp") kept.push_back(row);
         j["rawLvBuffs"] = kept;
     },
     {}, "tables/RawLvBuffData.json: rawLvBuffs: 2 buff types; the level-up offer needs 3"},
    // Values that would send a reader out of its lists or into the wrong family.
    {"bench level beyond the panel", "tables/RawProductData.json", [](json& j) { j["rawProducts"][0]["craftLevel"] = 6; }, {},
     "tables/RawProductData.json: rawProducts[0].craftLevel: 6 is not a bench level"},
    {"product with no construction to place", "tables/RawProductData.json",
     [](json& j) { (*FindRow(j["rawProducts"], "productID", "Torch"))["productID"] = "Log_Wall"; }, {},
     "tables/RawProductData.json: rawProducts[4].ProductCategory: Log_Wall cannot be crafted as Crafting"},
    {"product that is no item", "tables/RawProductData.json",
     [](json& j) { (*FindRow(j["rawProducts"], "productID", "Torch"))["productID"] = "Radar"; }, {},
     "tables/RawProductData.json: rawProducts[4].productID: Radar is not an item"},
    {"drop with the wrong item type", "tables/RawDropRateData.json",
     [](json& j) { (*FindRow(j["rawDropRates"], "ItemID", "Wolf_Pelt"))["ItemType"] = "Food"; }, {},
     "tables/RawDropRateData.json: rawDropRates[5].ItemType: item type Food does not match Wolf_Pelt, which is Trading"},
    {"recipe paying with nothing", "tables/RawRequiredMaterialData.json",
     [](json& j) { j["rawRequiredMaterials"][0]["matID"] = "None"; }, {},
     "tables/RawRequiredMaterialData.json: rawRequiredMaterials[0].matType: the item is None"},
    {"negative recipe quantity", "tables/RawRequiredMaterialData.json", [](json& j) { j["rawRequiredMaterials"][1]["Qty"] = -2; }, {},
     "tables/RawRequiredMaterialData.json: rawRequiredMaterials[1].Qty: quantity -2 is below 1"},
    {"food cooking into nothing", "tables/RawFoodData.json",
     [](json& j) { (*FindRow(j["rawFoods"], "FoodID", "Steak"))["CookedProduct"] = "None"; }, {},
     "tables/RawFoodData.json: rawFoods[5].CookedProduct"},
    {"extraction into nothing", "tables/RawTradingItemData.json",
     [](json& j) { (*FindRow(j["rawTradingItems"], "TradingItemID", "BrokenFan"))["ExtractProduct"] = "None"; }, {},
     "tables/RawTradingItemData.json: rawTradingItems[2].ExtractProduct"},
    {"ammunition offered as a stack", "tables/RawTradingNoelData.json",
     [](json& j) {
         // Changes the id and its type together, as the refusal wanted here is the one about
         // ammunition under Id, not one about a type that does not match.
         j["rawTradingNoels"][14]["Id"] = "Revolver_Ammo";
         j["rawTradingNoels"][14]["itemType"] = "Other";
     },
     {}, "tables/RawTradingNoelData.json: rawTradingNoels[14].Id: Revolver_Ammo is ammunition"},
    {"item named twice in one price", "tables/RawAmmoCrateData.json",
     [](json& j) { j["rawAmmoCrates"][1]["matID"] = "Bolt"; }, {},
     "tables/RawAmmoCrateData.json: rawAmmoCrates[1].matID: Bolt is named twice in the price of Revolver_Ammo"},
    {"reward that cannot be spawned", "tables/RawInterData.json", [](json& j) { j["rawInters"][0]["GlobalItemID"] = "Pouch_I"; }, {},
     "tables/RawInterData.json: rawInters[0].GlobalItemID: Pouch_I cannot be spawned as a world item"},
    {"reward ladder tile beyond ten", "tables/RawRemoveRewardData.json", [](json& j) { j["rawRemoveRewards"][9]["id"] = 10; }, {},
     "tables/RawRemoveRewardData.json: rawRemoveRewards[9].id: tile 10 is outside 0 to 9 or repeated"},
    {"reward ladder short", "tables/RawRemoveRewardData.json", [](json& j) { j["rawRemoveRewards"].erase(9); }, {},
     "tables/RawRemoveRewardData.json: rawRemoveRewards: 9 tiles"},
};

// Runs the whole table in one test. The EXPECT checks let the loop go on after a mismatch, so one
// run can show several failing cases.
TEST_F(BrokenData, EachProblemIsReportedWithFileRowAndField) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.name);
        // The framework has already called this once, but from the second case on it is what
        // undoes the previous damage. Without it the loader could stop at an older fault and
        // report the wrong file.
        SetUp();
        if (c.change)
            Edit(c.file, c.change);
        else if (c.text)
            Write(c.file, *c.text);
        else
            fs::remove(dir_ / c.file);

        GameData out;
        // A marker row that a load would replace. Finding 777 still there afterwards shows that
        // LoadAll did not write partial results into out.
        out.rawFuelData.rawFuels = {{FuelID::Log, 777}};
        std::string error;
        EXPECT_FALSE(GameDataLoader::LoadAll(dir_, out, error));
        // rfind with position 0 can match nowhere but at the start, so a result of 0 means that
        // error begins with the expected text.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        // A failed load leaves what the caller holds alone.
        ASSERT_EQ(out.rawFuelData.rawFuels.size(), 1u);
        // The size is asserted first so that index 0 exists. A failed ASSERT leaves the test
        // function, which also skips the remaining cases.
        EXPECT_EQ(out.rawFuelData.rawFuels[0].HeatAmount, 777);
    }
}

// Works in three steps on the same folder: all four optional tables gone, one of them present but
// malformed, then each required file missing in turn.
TEST_F(BrokenData, OptionalTablesMayBeMissingAndEveryOtherIsRequired) {
    const std::string optional[] = {"tables/RawNameAiCollectionData.json", "tables/RawAIPetData.json",
                                    "tables/RawAIVehicleData.json", "tables/RawTradingNoelData.json"};
    for (const auto& f : optional) fs::remove(dir_ / f);
    GameData out;
    std::string error;
    // Must succeed with all four missing at once, and the matching lists must come out empty.
    ASSERT_TRUE(GameDataLoader::LoadAll(dir_, out, error)) << error;
    EXPECT_TRUE(out.rawNameAiData.rawNameAiCollections.empty());
    EXPECT_TRUE(out.rawAIPetData.rawAIPets.empty());
    EXPECT_TRUE(out.rawAIVehicle.rawAIVehicles.empty());
    EXPECT_TRUE(out.tradingNoelData.rawTradingNoels.empty());

    // Present but wrong, an optional table still stops the start.
    Write("tables/RawAIPetData.json", "{");
    // The other three tables are still missing here, so the message also shows that their absence
    // is passed over while the malformed one is reported.
    EXPECT_FALSE(GameDataLoader::LoadAll(dir_, out, error));
    EXPECT_EQ(error.rfind("tables/RawAIPetData.json: not valid JSON", 0), 0u) << error;

    // Any other file missing does.
    for (const auto& entry : fs::recursive_directory_iterator(ShippedData())) {
        // The walk goes over the shipped folder, not dir_, because the loop body deletes and
        // copies dir_ again while the iterator is in use.
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // generic_string writes the path with forward slashes on every platform, which the prefix
        // tests, the optional list and the expected message all depend on.
        const std::string rel = fs::relative(entry.path(), ShippedData()).generic_string();
        if (rel.rfind("tables/", 0) != 0 && rel.rfind("config/", 0) != 0) continue;
        if (std::find(std::begin(optional), std::end(optional), rel) != std::end(optional)) continue;
        // The sprite colours are the window's, read by the app and not part of the game's data.
        if (rel == "tables/SpriteTints.json") continue;
        SCOPED_TRACE(rel);
        // Brings back the file removed in the previous round, and in the first round also the
        // optional tables and the malformed pet table. One file is then missing at each load, so
        // the message has to name that one.
        SetUp();
        fs::remove(dir_ / rel);
        EXPECT_FALSE(GameDataLoader::LoadAll(dir_, out, error));
        // out and error are shared by all rounds, so this also requires a failed load to replace
        // the earlier message instead of adding to it.
        EXPECT_EQ(error.rfind(rel + ": cannot be read", 0), 0u) << error;
    }
}

}  // namespace
