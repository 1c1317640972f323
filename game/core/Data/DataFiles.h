/*
 * Names the data files that the loader reads, as paths below the data directory. LoadFile joins
 * each one to that directory and also puts it at the front of its error messages, so a message
 * shows which file to open. The tables and the configuration records sit in separate subfolders. A
 * renamed file needs its constant changed too, because nothing searches the folders.
 */
#pragma once
// The authored files under data/, relative to it.
#include <string_view>

namespace DataFiles {
inline constexpr std::string_view AIWeaponData = "tables/AIWeaponData.json";
inline constexpr std::string_view NameAiCollectionData = "tables/NameAiCollectionData.json";
// Optional: the loader leaves this table empty when the file does not exist.
inline constexpr std::string_view RawNameAiCollectionData = "tables/RawNameAiCollectionData.json";
inline constexpr std::string_view RawAmmoCrateData = "tables/RawAmmoCrateData.json";
inline constexpr std::string_view RawAmmoPackData = "tables/RawAmmoPackData.json";
inline constexpr std::string_view RawBagData = "tables/RawBagData.json";
inline constexpr std::string_view RawBoosterData = "tables/RawBoosterData.json";
// The lower-case first letter is part of the file name and matters on case-sensitive file systems.
inline constexpr std::string_view rawBushSelectRateData = "tables/rawBushSelectRateData.json";
inline constexpr std::string_view rawTreeSelectRateData = "tables/rawTreeSelectRateData.json";
inline constexpr std::string_view RawCampFireData = "tables/RawCampFireData.json";
inline constexpr std::string_view RawChestData = "tables/RawChestData.json";
inline constexpr std::string_view RawChestRewardsData = "tables/RawChestRewardsData.json";
inline constexpr std::string_view RawChestSpawnLimitData = "tables/RawChestSpawnLimitData.json";
// The spelling has to match the file on disk.
inline constexpr std::string_view RawContructionData = "tables/RawContructionData.json";
// Loaded into the field _packData.
inline constexpr std::string_view RawCultistPackData = "tables/RawCultistPackData.json";
inline constexpr std::string_view RawDaySpecialEventData = "tables/RawDaySpecialEventData.json";
inline constexpr std::string_view RawDayWeatherData = "tables/RawDayWeatherData.json";
inline constexpr std::string_view RawDropRateData = "tables/RawDropRateData.json";
inline constexpr std::string_view RawEnemyData = "tables/RawEnemyData.json";
inline constexpr std::string_view RawExpData = "tables/RawExpData.json";
inline constexpr std::string_view RawFlashlightData = "tables/RawFlashlightData.json";
inline constexpr std::string_view RawFoodData = "tables/RawFoodData.json";
inline constexpr std::string_view RawFuelData = "tables/RawFuelData.json";
// Loaded into rawRewardInterData.
inline constexpr std::string_view RawInterData = "tables/RawInterData.json";
// Loaded into rawRewardRemoveData.
inline constexpr std::string_view RawRemoveRewardData = "tables/RawRemoveRewardData.json";
inline constexpr std::string_view RawLevelData = "tables/RawLevelData.json";
inline constexpr std::string_view RawLvBuffData = "tables/RawLvBuffData.json";
inline constexpr std::string_view RawOutfitData = "tables/RawOutfitData.json";
inline constexpr std::string_view RawPetData = "tables/RawPetData.json";
inline constexpr std::string_view RawProductData = "tables/RawProductData.json";
inline constexpr std::string_view RawRequiredMaterialData = "tables/RawRequiredMaterialData.json";
inline constexpr std::string_view RawTimeData = "tables/RawTimeData.json";
inline constexpr std::string_view RawTradingItemData = "tables/RawTradingItemData.json";
inline constexpr std::string_view RawTreeData = "tables/RawTreeData.json";
inline constexpr std::string_view RawVehicleData = "tables/RawVehicleData.json";
// Loaded into rawWeaponData.
inline constexpr std::string_view RawWPData = "tables/RawWPData.json";
inline constexpr std::string_view RawAIOutfitData = "tables/RawAIOutfitData.json";
// Optional, as is the vehicle table below; the outfit table above is required.
inline constexpr std::string_view RawAIPetData = "tables/RawAIPetData.json";
inline constexpr std::string_view RawAIVehicleData = "tables/RawAIVehicleData.json";
inline constexpr std::string_view SpriteData = "tables/SpriteData.json";
// Optional; the loader builds a second list from its rows once everything is read.
inline constexpr std::string_view RawTradingNoelData = "tables/RawTradingNoelData.json";
// The names from here on match those of the global record types, so inside this namespace they
// mean the path and not the type. The loader reaches them through a short namespace alias, which
// keeps the two apart.
inline constexpr std::string_view GameConfig = "config/GameConfig.json";
inline constexpr std::string_view SpriteCollection = "config/SpriteCollection.json";
inline constexpr std::string_view MaterialCollection = "config/MaterialCollection.json";
inline constexpr std::string_view VibrationData = "config/VibrationData.json";
inline constexpr std::string_view FlagDataCollection = "config/FlagDataCollection.json";
// Holds three records of the same type, under the keys player, alternateMover and vehicle.
inline constexpr std::string_view PlayerConfig = "config/PlayerConfig.json";
// Holds two records, under the keys player and vehicle.
inline constexpr std::string_view GroundCheckConfig = "config/GroundCheckConfig.json";
}  // namespace DataFiles
