/*
 * Lets one generic visitor walk the fields of many row structs, so a loader can fill a row without
 * code of its own for each type. The type of the row picks the overload, and each call hands the
 * visitor a key and a reference to the live field, which it may read or overwrite. The key is the
 * member's own name, letter for letter, but it is a separate string: renaming the member alone
 * leaves the key as it was. The functions keep no state and check nothing, so conversion, missing
 * keys and bad values are the visitor's concern.
 */
#pragma once
// The authored fields of every row record, by JSON key, for the data loader. A visitor is
// called as v("Key", row.field) for each field in declaration order.

#include "game/core/Data/Raw/AIWeapon.h"
#include "game/core/Data/Raw/NameAiCollection.h"
#include "game/core/Data/Raw/RawNameAiCollection.h"
#include "game/core/Data/Raw/RawAmmoCrate.h"
#include "game/core/Data/Raw/RawAmmoPack.h"
#include "game/core/Data/Raw/RawBag.h"
#include "game/core/Data/Raw/RawBooster.h"
#include "game/core/Data/Raw/rawBushSelectRate.h"
#include "game/core/Data/Raw/rawTreeSelectRate.h"
#include "game/core/Data/Raw/RawCampFire.h"
#include "game/core/Data/Raw/RawChest.h"
#include "game/core/Data/Raw/RawChestRewards.h"
#include "game/core/Data/Raw/RawChestSpawnLimit.h"
#include "game/core/Data/Raw/RawContruction.h"
#include "game/core/Data/Raw/RawCultistPack.h"
#include "game/core/Data/Raw/RawDaySpecialEvent.h"
#include "game/core/Data/Raw/RawDayWeather.h"
#include "game/core/Data/Raw/RawDropRate.h"
#include "game/core/Data/Raw/RawEnemy.h"
#include "game/core/Data/Raw/RawExp.h"
#include "game/core/Data/Raw/RawFlashlight.h"
#include "game/core/Data/Raw/RawFood.h"
#include "game/core/Data/Raw/RawFuel.h"
#include "game/core/Data/Raw/RawInter.h"
#include "game/core/Data/Raw/RawRemoveReward.h"
#include "game/core/Data/Raw/RawLevel.h"
#include "game/core/Data/Raw/RawLvBuff.h"
#include "game/core/Data/Raw/RawOutfit.h"
#include "game/core/Data/Raw/RawPet.h"
#include "game/core/Data/Raw/RawProduct.h"
#include "game/core/Data/Raw/RawRequiredMaterial.h"
#include "game/core/Data/Raw/RawTime.h"
#include "game/core/Data/Raw/RawTradingItem.h"
#include "game/core/Data/Raw/RawTree.h"
#include "game/core/Data/Raw/RawVehicle.h"
#include "game/core/Data/Raw/RawWP.h"
#include "game/core/Data/Raw/RawAIOutfit.h"
#include "game/core/Data/Raw/RawAIPet.h"
#include "game/core/Data/Raw/RawAIVehicle.h"
#include "game/core/Data/Raw/ItemSprite.h"
#include "game/core/Data/Raw/IconSprite.h"
#include "game/core/Data/Raw/CraftSprite.h"
#include "game/core/Data/Raw/AmmoSprite.h"
#include "game/core/Data/Raw/BoosterSprite.h"
#include "game/core/Data/Raw/BuffSprite.h"
#include "game/core/Data/Raw/RawTradingNoel.h"
#include "game/core/Data/Raw/RawAlienPack.h"
#include "game/core/Data/Raw/RawMaterial.h"
#include "game/core/Data/Raw/RawRewardInter.h"
#include "game/core/Data/Raw/RawRewardRemove.h"
#include "game/core/Data/Raw/RawWeapon.h"

// The row is a non-const reference, so the visitor can write straight into the caller's object,
// and a const row does not compile. `v` accepts a temporary lambda as well as a named object, yet
// it is called as an lvalue each time, so state it gathers lasts across the four calls.
template <class V>
void VisitFields(AIWeapon& row, V&& v) {
    v("Type", row.Type);
    v("Rank", row.Rank);
    v("Rate", row.Rate);
    v("CampfireUnlock", row.CampfireUnlock);
}

template <class V>
void VisitFields(NameAiCollection& row, V&& v) {
    v("Name", row.Name);
}

// Uses the same single key as NameAiCollection, but the row types are separate and each needs its
// own overload.
template <class V>
void VisitFields(RawNameAiCollection& row, V&& v) {
    v("Name", row.Name);
}

// The first four keys are those of RawRequiredMaterial; `AmmoPack` is the extra one.
template <class V>
void VisitFields(RawAmmoCrate& row, V&& v) {
    v("productID", row.productID);
    v("matType", row.matType);
    v("matID", row.matID);
    v("Qty", row.Qty);
    v("AmmoPack", row.AmmoPack);
}

// Field types differ within a row, here an enum-like id and an int, so the visitor needs a
// templated call operator or a set of overloads that covers every type it meets.
template <class V>
void VisitFields(RawAmmoPack& row, V&& v) {
    v("id", row.id);
    v("amount", row.amount);
}

template <class V>
void VisitFields(RawBag& row, V&& v) {
    v("BagID", row.BagID);
    v("SlotNumber", row.SlotNumber);
    v("Cup", row.Cup);
}

template <class V>
void VisitFields(RawBooster& row, V&& v) {
    v("BoosterType", row.BoosterType);
    v("EffectDuration_InSecondsRealTime", row.EffectDuration_InSecondsRealTime);
}

// `Level` has a capital and `rate` has none, as in the struct. A visitor that matches keys exactly
// needs the JSON spelled the same way.
template <class V>
void VisitFields(rawBushSelectRate& row, V&& v) {
    v("Level", row.Level);
    v("rate", row.rate);
}

template <class V>
void VisitFields(rawTreeSelectRate& row, V&& v) {
    v("Level", row.Level);
    v("rate", row.rate);
}

// All 15 fields are visited, even those the struct marks as not read, so the visitor sees the
// whole authored row. The light colour comes as three separate floats and needs no colour type.
template <class V>
void VisitFields(RawCampFire& row, V&& v) {
    v("Level", row.Level);
    v("UnlockMapWall", row.UnlockMapWall);
    v("FuelRequired", row.FuelRequired);
    v("FuelConsumeInterval", row.FuelConsumeInterval);
    v("LightArea", row.LightArea);
    v("LowLightValue", row.LowLightValue);
    v("NormalLightValue", row.NormalLightValue);
    v("HighLightValue", row.HighLightValue);
    v("LightRange", row.LightRange);
    v("LightColor_R", row.LightColor_R);
    v("LightColor_G", row.LightColor_G);
    v("LightColor_B", row.LightColor_B);
    v("FakeLightInner", row.FakeLightInner);
    v("FakeLightOuter", row.FakeLightOuter);
    v("Cup", row.Cup);
}

template <class V>
void VisitFields(RawChest& row, V&& v) {
    v("ChestType", row.ChestType);
    v("UnlockType", row.UnlockType);
    v("Price", row.Price);
}

template <class V>
void VisitFields(RawChestRewards& row, V&& v) {
    // `row.ChestType` is the member, which shares its name with the enum; the struct writes the
    // type as `::ChestType` to keep the two apart.
    v("ChestType", row.ChestType);
    v("MaxRewardQty", row.MaxRewardQty);
    v("ItemType", row.ItemType);
    v("GlobalItemID", row.GlobalItemID);
    v("Rate", row.Rate);
    // Both ends count: a row with 11 and 30 owns 20 roll values (30 - 11 + 1), and a row with
    // equal ends owns one.
    v("MinRateValue", row.MinRateValue);
    v("MaxRateValue", row.MaxRateValue);
}

template <class V>
void VisitFields(RawChestSpawnLimit& row, V&& v) {
    v("WallGroupLevel", row.WallGroupLevel);
    v("MaxChestCount", row.MaxChestCount);
}

template <class V>
void VisitFields(RawContruction& row, V&& v) {
    v("ProductID", row.ProductID);
    v("Description", row.Description);
    v("MaxQty", row.MaxQty);
    v("Damage", row.Damage);
    v("Hp", row.Hp);
    v("LightArea", row.LightArea);
    v("DayIncrementBonus", row.DayIncrementBonus);
    v("RefreshIntervalInDay", row.RefreshIntervalInDay);
    v("Cup", row.Cup);
}

// A row is one enemy kind with its count, and a pack of mixed kinds is several rows. Two rows with
// `Id` 3 and quantities 2 and 4 make a pack of 6 enemies.
template <class V>
void VisitFields(RawCultistPack& row, V&& v) {
    v("Id", row.Id);
    v("enemyID", row.enemyID);
    v("Qty", row.Qty);
}

// The pack and ship ids are passed on as plain numbers. Nothing here looks them up, so an id that
// matches no pack is not noticed at this stage.
template <class V>
void VisitFields(RawDaySpecialEvent& row, V&& v) {
    v("Day", row.Day);
    v("SpecialEvent", row.SpecialEvent);
    v("CultistPackId", row.CultistPackId);
    v("AlienShipId", row.AlienShipId);
}

template <class V>
void VisitFields(RawDayWeather& row, V&& v) {
    v("Day", row.Day);
    v("WeatherType", row.WeatherType);
}

template <class V>
void VisitFields(RawDropRate& row, V&& v) {
    v("EnemyID", row.EnemyID);
    v("ItemID", row.ItemID);
    v("ItemType", row.ItemType);
    // The roll runs from 0 to 99 and an equal value passes, so a rate of 0 still drops on one roll
    // in 100, 24 drops on 25 of them, and 99 on all.
    v("Rate", row.Rate);
}

template <class V>
void VisitFields(RawEnemy& row, V&& v) {
    v("EnemyID", row.EnemyID);
    v("Damage", row.Damage);
    v("HP", row.HP);
    v("MoveSpd", row.MoveSpd);
    v("ChaseSpd", row.ChaseSpd);
    v("AtkSpd", row.AtkSpd);
    v("AtkRange", row.AtkRange);
    v("GuardRange", row.GuardRange);
    v("SeekRange", row.SeekRange);
    // The one int after eight floats; the key has the same spelling as the member, and both must
    // be changed together with the data.
    v("campfireDamge", row.campfireDamge);
}

template <class V>
void VisitFields(RawExp& row, V&& v) {
    v("EventExpID", row.EventExpID);
    v("ExpGain", row.ExpGain);
}

template <class V>
void VisitFields(RawFlashlight& row, V&& v) {
    v("FlashlightID", row.FlashlightID);
    v("Name", row.Name);
    v("Energy", row.Energy);
}

template <class V>
void VisitFields(RawFood& row, V&& v) {
    v("FoodID", row.FoodID);
    v("HungryPoint", row.HungryPoint);
    v("CanCook", row.CanCook);
    // This is visited whether or not `CanCook` is set. If the visitor leaves a field alone when
    // its key is missing, the default from the struct stays.
    v("CookedProduct", row.CookedProduct);
    v("HarmfulHP", row.HarmfulHP);
}

template <class V>
void VisitFields(RawFuel& row, V&& v) {
    v("FuelID", row.FuelID);
    v("HeatAmount", row.HeatAmount);
}

// The count is keyed `RewardQty` here but `Qty` in RawRemoveReward, so rows of the two tile lists
// cannot be swapped without renaming that key.
template <class V>
void VisitFields(RawInter& row, V&& v) {
    v("id", row.id);
    v("GlobalItemID", row.GlobalItemID);
    v("RewardQty", row.RewardQty);
}

template <class V>
void VisitFields(RawRemoveReward& row, V&& v) {
    v("id", row.id);
    v("GlobalItemID", row.GlobalItemID);
    v("Qty", row.Qty);
}

template <class V>
void VisitFields(RawLevel& row, V&& v) {
    v("Level", row.Level);
    v("RequireExp", row.RequireExp);
}

template <class V>
void VisitFields(RawLvBuff& row, V&& v) {
    v("buffStatsType", row.buffStatsType);
    v("value", row.value);
    // A weight, not a percentage: with rates 1, 3 and 4 in one buff type, the second is drawn 3
    // times in 8.
    v("rate", row.rate);
}

template <class V>
void VisitFields(RawOutfit& row, V&& v) {
    v("CharacterType", row.CharacterType);
    v("UnlockType", row.UnlockType);
    v("Price", row.Price);
    v("Cup", row.Cup);
    v("RarityType", row.RarityType);
    v("AtkBonus", row.AtkBonus);
    // The same key fills an int here and a float in RawPet and RawVehicle, so the visitor must
    // convert by the type of the field, not by the key.
    v("HpBonus", row.HpBonus);
}

template <class V>
void VisitFields(RawPet& row, V&& v) {
    v("PetType", row.PetType);
    v("RarityType", row.RarityType);
    v("UnlockType", row.UnlockType);
    v("Price", row.Price);
    v("AtkBonus", row.AtkBonus);
    v("HpBonus", row.HpBonus);
    v("Cup", row.Cup);
}

template <class V>
void VisitFields(RawProduct& row, V&& v) {
    v("productID", row.productID);
    v("craftLevel", row.craftLevel);
    v("ProductName", row.ProductName);
    v("ProductCategory", row.ProductCategory);
}

template <class V>
void VisitFields(RawRequiredMaterial& row, V&& v) {
    v("productID", row.productID);
    v("matType", row.matType);
    v("matID", row.matID);
    v("Qty", row.Qty);
}

template <class V>
void VisitFields(RawTime& row, V&& v) {
    v("RealLifeTime_InSeconds", row.RealLifeTime_InSeconds);
    // Together with the real step length this sets the clock speed: 60 in-game seconds per step of
    // 0.5 real seconds runs 120 times faster than real time.
    v("InGameTime_InSeconds", row.InGameTime_InSeconds);
    v("StartingTime_InSeconds", row.StartingTime_InSeconds);
    v("StartingDay", row.StartingDay);
}

template <class V>
void VisitFields(RawTradingItem& row, V&& v) {
    v("TradingItemID", row.TradingItemID);
    v("CanExtract", row.CanExtract);
    v("ExtractProduct", row.ExtractProduct);
    v("Qty", row.Qty);
}

// Filling `TreeSize` does not place the row. Rows are found by index, so they must be stored in
// the order of the enum's values.
template <class V>
void VisitFields(RawTree& row, V&& v) {
    v("TreeSize", row.TreeSize);
    v("MinimumLogDrop", row.MinimumLogDrop);
}

template <class V>
void VisitFields(RawVehicle& row, V&& v) {
    v("VehicleType", row.VehicleType);
    v("RarityType", row.RarityType);
    v("UnlockType", row.UnlockType);
    v("Price", row.Price);
    v("SpeedBonus", row.SpeedBonus);
    v("AtkBonus", row.AtkBonus);
    v("HpBonus", row.HpBonus);
    v("Cup", row.Cup);
}

template <class V>
void VisitFields(RawWP& row, V&& v) {
    v("WeaponID", row.WeaponID);
    v("AtkSpeed", row.AtkSpeed);
    v("Damage", row.Damage);
    v("HP", row.HP);
    // Zero means the weapon cannot chop, not that the tree falls at once, so a count left at its
    // default gives a weapon that fells nothing.
    v("SmallTreeChop", row.SmallTreeChop);
    v("BigTreeChop", row.BigTreeChop);
    v("Cup", row.Cup);
}

// This overload and the next two have one shape, a type key followed by `Rate`; only the type key
// differs.
template <class V>
void VisitFields(RawAIOutfit& row, V&& v) {
    v("CharacterType", row.CharacterType);
    v("Rate", row.Rate);
}

template <class V>
void VisitFields(RawAIPet& row, V&& v) {
    v("PetType", row.PetType);
    v("Rate", row.Rate);
}

template <class V>
void VisitFields(RawAIVehicle& row, V&& v) {
    v("VehicleType", row.VehicleType);
    v("Rate", row.Rate);
}

// ItemSprite, IconSprite and CraftSprite share both keys, so the row type alone tells them apart.
template <class V>
void VisitFields(ItemSprite& row, V&& v) {
    v("id", row.id);
    v("itemSprite", row.itemSprite);
}

template <class V>
void VisitFields(IconSprite& row, V&& v) {
    v("id", row.id);
    v("itemSprite", row.itemSprite);
}

template <class V>
void VisitFields(CraftSprite& row, V&& v) {
    v("id", row.id);
    v("itemSprite", row.itemSprite);
}

// From here the sprite key changes with the kind of row: `ammoSprite`, `boosterSprite`, then
// `buffSprite`.
template <class V>
void VisitFields(AmmoSprite& row, V&& v) {
    v("id", row.id);
    v("ammoSprite", row.ammoSprite);
}

template <class V>
void VisitFields(BoosterSprite& row, V&& v) {
    v("id", row.id);
    v("boosterSprite", row.boosterSprite);
}

template <class V>
void VisitFields(BuffSprite& row, V&& v) {
    v("id", row.id);
    v("buffSprite", row.buffSprite);
}

template <class V>
void VisitFields(RawTradingNoel& row, V&& v) {
    v("Slot", row.Slot);
    v("Id", row.Id);
    v("ProductName", row.ProductName);
    v("itemType", row.itemType);
    v("ProductQty", row.ProductQty);
    v("RequiredBall", row.RequiredBall);
    // Weights compare only within one `Slot`: offers with 1 and 3 in the same slot are drawn 1 and
    // 3 times in 4.
    v("Rate", row.Rate);
}

// Has the same three keys as RawCultistPack.
template <class V>
void VisitFields(RawAlienPack& row, V&& v) {
    v("Id", row.Id);
    v("enemyID", row.enemyID);
    v("Qty", row.Qty);
}

// Has the keys of RawTradingItem without `Qty`.
template <class V>
void VisitFields(RawMaterial& row, V&& v) {
    v("TradingItemID", row.TradingItemID);
    v("CanExtract", row.CanExtract);
    v("ExtractProduct", row.ExtractProduct);
}

template <class V>
void VisitFields(RawRewardInter& row, V&& v) {
    v("id", row.id);
    v("RewardType", row.RewardType);
    v("Award", row.Award);
}

template <class V>
void VisitFields(RawRewardRemove& row, V&& v) {
    v("id", row.id);
    v("RewardType", row.RewardType);
    v("Award", row.Award);
}

// A field added to a struct but not to its overload still compiles; the visitor is never called
// for it, and it keeps its default.
template <class V>
void VisitFields(RawWeapon& row, V&& v) {
    v("WeaponType", row.WeaponType);
    v("RarityType", row.RarityType);
    v("UnlockType", row.UnlockType);
    v("Price", row.Price);
    v("Stun", row.Stun);
    v("KnockBack", row.KnockBack);
}
