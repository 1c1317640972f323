/*
 * Maps each table asset to the lists it holds, so a visitor can fill a whole table the way
 * RowFields.h lets it fill one row. The visitor receives a key and a reference to a list, and
 * walking the elements is its own task. For each row it can then call the row overloads of
 * VisitFields, which share this name and are chosen by argument type. This header does not itself
 * include RowFields.h, so code that works on both levels should include both. Every table here has
 * a single list except SpriteData, which has six.
 */
#pragma once
// The authored lists of every loaded table asset, by JSON key, for the data loader.

#include "game/core/ScriptData/AIWeaponData.h"
#include "game/core/ScriptData/NameAiCollectionData.h"
#include "game/core/ScriptData/RawNameAiCollectionData.h"
#include "game/core/ScriptData/RawAmmoCrateData.h"
#include "game/core/ScriptData/RawAmmoPackData.h"
#include "game/core/ScriptData/RawBagData.h"
#include "game/core/ScriptData/RawBoosterData.h"
#include "game/core/ScriptData/rawBushSelectRateData.h"
#include "game/core/ScriptData/rawTreeSelectRateData.h"
#include "game/core/ScriptData/RawCampFireData.h"
#include "game/core/ScriptData/RawChestData.h"
#include "game/core/ScriptData/RawChestRewardsData.h"
#include "game/core/ScriptData/RawChestSpawnLimitData.h"
#include "game/core/ScriptData/RawContructionData.h"
#include "game/core/ScriptData/RawCultistPackData.h"
#include "game/core/ScriptData/RawDaySpecialEventData.h"
#include "game/core/ScriptData/RawDayWeatherData.h"
#include "game/core/ScriptData/RawDropRateData.h"
#include "game/core/ScriptData/RawEnemyData.h"
#include "game/core/ScriptData/RawExpData.h"
#include "game/core/ScriptData/RawFlashlightData.h"
#include "game/core/ScriptData/RawFoodData.h"
#include "game/core/ScriptData/RawFuelData.h"
#include "game/core/ScriptData/RawInterData.h"
#include "game/core/ScriptData/RawRemoveRewardData.h"
#include "game/core/ScriptData/RawLevelData.h"
#include "game/core/ScriptData/RawLvBuffData.h"
#include "game/core/ScriptData/RawOutfitData.h"
#include "game/core/ScriptData/RawPetData.h"
#include "game/core/ScriptData/RawProductData.h"
#include "game/core/ScriptData/RawRequiredMaterialData.h"
#include "game/core/ScriptData/RawTimeData.h"
#include "game/core/ScriptData/RawTradingItemData.h"
#include "game/core/ScriptData/RawTreeData.h"
#include "game/core/ScriptData/RawVehicleData.h"
#include "game/core/ScriptData/RawWPData.h"
#include "game/core/ScriptData/RawAIOutfitData.h"
#include "game/core/ScriptData/RawAIPetData.h"
#include "game/core/ScriptData/RawAIVehicleData.h"
#include "game/core/ScriptData/SpriteData.h"
#include "game/core/ScriptData/RawTradingNoelData.h"

// In the tables with one list, the key is the row type's name with a small first letter and an
// added `s`: RawBag gives `rawBags`, and AIWeapon gives `aIWeapons`.
template <class V>
void VisitFields(AIWeaponData& table, V&& v) {
    v("aIWeapons", table.aIWeapons);
}

template <class V>
void VisitFields(NameAiCollectionData& table, V&& v) {
    v("nameAiCollections", table.nameAiCollections);
}

// Differs from the table above only by the `raw` prefix in its key, so take care not to mix up the
// data of the two.
template <class V>
void VisitFields(RawNameAiCollectionData& table, V&& v) {
    v("rawNameAiCollections", table.rawNameAiCollections);
}

template <class V>
void VisitFields(RawAmmoCrateData& table, V&& v) {
    v("rawAmmoCrates", table.rawAmmoCrates);
}

template <class V>
void VisitFields(RawAmmoPackData& table, V&& v) {
    v("rawAmmoPacks", table.rawAmmoPacks);
}

template <class V>
void VisitFields(RawBagData& table, V&& v) {
    v("rawBags", table.rawBags);
}

template <class V>
void VisitFields(RawBoosterData& table, V&& v) {
    v("rawBoosters", table.rawBoosters);
}

template <class V>
void VisitFields(rawBushSelectRateData& table, V&& v) {
    v("rawBushSelectRates", table.rawBushSelectRates);
}

template <class V>
void VisitFields(rawTreeSelectRateData& table, V&& v) {
    v("rawTreeSelectRates", table.rawTreeSelectRates);
}

// Campfire levels are looked up by position, so the visitor must keep the authored order. Dropping
// or moving one row would shift the levels after it.
template <class V>
void VisitFields(RawCampFireData& table, V&& v) {
    v("rawCampFires", table.rawCampFires);
}

template <class V>
void VisitFields(RawChestData& table, V&& v) {
    v("rawChests", table.rawChests);
}

// The double `s` is right: the row type's name already ends in one, and the list name adds
// another.
template <class V>
void VisitFields(RawChestRewardsData& table, V&& v) {
    v("rawChestRewardss", table.rawChestRewardss);
}

template <class V>
void VisitFields(RawChestSpawnLimitData& table, V&& v) {
    v("rawChestSpawnLimits", table.rawChestSpawnLimits);
}

template <class V>
void VisitFields(RawContructionData& table, V&& v) {
    v("rawContructions", table.rawContructions);
}

// The list is flat. Packs are not nested in the data, and rows belong together only through an
// equal `Id`.
template <class V>
void VisitFields(RawCultistPackData& table, V&& v) {
    v("rawCultistPacks", table.rawCultistPacks);
}

template <class V>
void VisitFields(RawDaySpecialEventData& table, V&& v) {
    v("rawDaySpecialEvents", table.rawDaySpecialEvents);
}

template <class V>
void VisitFields(RawDayWeatherData& table, V&& v) {
    v("rawDayWeathers", table.rawDayWeathers);
}

template <class V>
void VisitFields(RawDropRateData& table, V&& v) {
    v("rawDropRates", table.rawDropRates);
}

// The plural is formed by adding `s` alone, so the key is `rawEnemys`.
template <class V>
void VisitFields(RawEnemyData& table, V&& v) {
    v("rawEnemys", table.rawEnemys);
}

template <class V>
void VisitFields(RawExpData& table, V&& v) {
    v("rawExps", table.rawExps);
}

template <class V>
void VisitFields(RawFlashlightData& table, V&& v) {
    v("rawFlashlights", table.rawFlashlights);
}

template <class V>
void VisitFields(RawFoodData& table, V&& v) {
    v("rawFoods", table.rawFoods);
}

template <class V>
void VisitFields(RawFuelData& table, V&& v) {
    v("rawFuels", table.rawFuels);
}

template <class V>
void VisitFields(RawInterData& table, V&& v) {
    v("rawInters", table.rawInters);
}

template <class V>
void VisitFields(RawRemoveRewardData& table, V&& v) {
    v("rawRemoveRewards", table.rawRemoveRewards);
}

template <class V>
void VisitFields(RawLevelData& table, V&& v) {
    v("rawLevels", table.rawLevels);
}

template <class V>
void VisitFields(RawLvBuffData& table, V&& v) {
    v("rawLvBuffs", table.rawLvBuffs);
}

template <class V>
void VisitFields(RawOutfitData& table, V&& v) {
    v("rawOutfits", table.rawOutfits);
}

template <class V>
void VisitFields(RawPetData& table, V&& v) {
    v("rawPets", table.rawPets);
}

template <class V>
void VisitFields(RawProductData& table, V&& v) {
    v("rawProducts", table.rawProducts);
}

// A product's cost is spread over the rows that share its `productID`. A lost row therefore makes
// the product cheaper and raises no error here.
template <class V>
void VisitFields(RawRequiredMaterialData& table, V&& v) {
    v("rawRequiredMaterials", table.rawRequiredMaterials);
}

// Visited as a list like the others, though only its first row sets the clock; further rows would
// be filled without effect.
template <class V>
void VisitFields(RawTimeData& table, V&& v) {
    v("rawTimes", table.rawTimes);
}

template <class V>
void VisitFields(RawTradingItemData& table, V&& v) {
    v("rawTradingItems", table.rawTradingItems);
}

// Position matters here too: the index of a row stands for its tree size.
template <class V>
void VisitFields(RawTreeData& table, V&& v) {
    v("rawTrees", table.rawTrees);
}

template <class V>
void VisitFields(RawVehicleData& table, V&& v) {
    v("rawVehicles", table.rawVehicles);
}

template <class V>
void VisitFields(RawWPData& table, V&& v) {
    v("rawWPs", table.rawWPs);
}

template <class V>
void VisitFields(RawAIOutfitData& table, V&& v) {
    v("rawAIOutfits", table.rawAIOutfits);
}

template <class V>
void VisitFields(RawAIPetData& table, V&& v) {
    v("rawAIPets", table.rawAIPets);
}

template <class V>
void VisitFields(RawAIVehicleData& table, V&& v) {
    v("rawAIVehicles", table.rawAIVehicles);
}

// The visitor is called six times for this one table, so it must not assume a single list per
// table. The keys follow no common pattern and cannot be derived from type names.
template <class V>
void VisitFields(SpriteData& table, V&& v) {
    v("data", table.data);
    v("IconType", table.IconType);
    v("IconCraft", table.IconCraft);
    v("AmmoSprites", table.AmmoSprites);
    v("BoosterSprites", table.BoosterSprites);
    v("BuffTypes", table.BuffTypes);
}

// A new table needs its include above, an overload like this one and a row overload in
// RowFields.h. Visiting a type that matches no overload fails at compile time, not while loading.
template <class V>
void VisitFields(RawTradingNoelData& table, V&& v) {
    v("rawTradingNoels", table.rawTradingNoels);
}
