/*
 * Pairs each configuration record with its JSON keys through one VisitFields overload per record
 * type, so the loader can read them all with a single generic routine. The loader looks up each
 * visited key, reads it into the field passed with it, and calls VisitFields again for nested
 * records. It treats a visited key that is absent from the JSON as an error, and likewise a JSON
 * key that is not visited. A field added to a record therefore has to be added here and in the
 * data file together.
 */
#pragma once
// The authored fields of the configuration records, by JSON key, for the data loader. A visitor
// is called as v("Key", record.field) for each field.
#include "engine/math/Vector3.h"
#include "game/core/Configs/CharacterPlayerTypeEntry.h"
#include "game/core/Configs/GameConfig.h"
#include "game/core/Configs/GroundCheckConfig.h"
#include "game/core/Configs/MaterialCollection.h"
#include "game/core/Configs/PlayerConfig.h"
#include "game/core/Configs/FlagDataCollection.h"
#include "game/core/Configs/SpriteCollection.h"
#include "game/core/Configs/VehicleInfo.h"
#include "game/core/Configs/VibraUnit.h"
#include "game/core/Configs/VibrationData.h"

// Lets a vector be written as an object with x, y and z; a list of three numbers is refused.
template <class V>
void VisitFields(engine::Vector3& r, V&& v) {
    v("x", r.x);
    v("y", r.y);
    v("z", r.z);
}

template <class V>
void VisitFields(VehicleInfo& r, V&& v) {
    v("MoveSpeed", r.MoveSpeed);
    v("CameraDistance", r.CameraDistance);
}

template <class V>
void VisitFields(CharacterPlayerTypeEntry& r, V&& v) {
    v("characterType", r.characterType);
    v("playerType", r.playerType);
}

// One overload serves the player, the alternate mover and the vehicle, which are three
// PlayerConfig records in one file.
template <class V>
void VisitFields(PlayerConfig& r, V&& v) {
    v("MoveSpeed", r.MoveSpeed);
    v("RotationSmoothTime", r.RotationSmoothTime);
    v("JumpHeight", r.JumpHeight);
    v("Gravity", r.Gravity);
    v("SpeedChangeRate", r.SpeedChangeRate);
}

template <class V>
void VisitFields(GroundCheckConfig& r, V&& v) {
    v("GroundedOffset", r.GroundedOffset);
    v("GroundedRadius", r.GroundedRadius);
    v("GroundLayers", r.GroundLayers);
}

// Keys are matched letter for letter, so alsoBunble must be spelt the same way in the data file.
template <class V>
void VisitFields(VibraUnit& r, V&& v) {
    v("intensity", r.intensity);
    v("sharpness", r.sharpness);
    v("duration", r.duration);
    v("HapticTypes", r.HapticTypes);
    v("mono", r.mono);
    v("alsoBunble", r.alsoBunble);
}

// The visiting order also decides which problem is reported first when several fields are wrong.
// The dictionaries and lists are read element by element by the loader.
template <class V>
void VisitFields(GameConfig& r, V&& v) {
    v("isHideUI", r.isHideUI);
    v("isHideAdsBreak", r.isHideAdsBreak);
    v("allowFruitSpawnOnBushes", r.allowFruitSpawnOnBushes);
    v("inter_start_level", r.inter_start_level);
    v("inter_capping", r.inter_capping);
    v("inter_after_reward_time", r.inter_after_reward_time);
    v("is_ios", r.is_ios);
    v("storeAddress", r.storeAddress);
    v("packageName", r.packageName);
    v("vehicleInfoDict", r.vehicleInfoDict);
    v("vehicleBotPostionDict", r.vehicleBotPostionDict);
    v("girlCharacters", r.girlCharacters);
    v("entries", r.entries);
}

template <class V>
void VisitFields(SpriteCollection& r, V&& v) {
    v("weapons", r.weapons);
    v("raritySlotInventory", r.raritySlotInventory);
    v("pets", r.pets);
    v("vehicles", r.vehicles);
    v("outfits", r.outfits);
    v("rewards", r.rewards);
    v("buttons", r.buttons);
    v("chests", r.chests);
}

template <class V>
void VisitFields(MaterialCollection& r, V&& v) {
    v("charBodyMaterialDict", r.charBodyMaterialDict);
    v("charFaceMaterialDict", r.charFaceMaterialDict);
}

template <class V>
void VisitFields(FlagDataCollection& r, V&& v) {
    v("FlagDictionary", r.FlagDictionary);
    v("whiteFlag", r.whiteFlag);
}

template <class V>
void VisitFields(VibrationData& r, V&& v) {
    v("VibraUnits", r.VibraUnits);
    v("isActive", r.isActive);
}
