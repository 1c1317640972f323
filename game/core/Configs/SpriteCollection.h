/*
 * Plain lookup tables from a kind to its interface sprite, one map per family, with no logic of
 * their own. A kind without an entry is legal, so readers should use find and handle the miss:
 * operator[] on a std::map would quietly insert a default Sprite under that key.
 */
#pragma once
// Interface sprites by kind.
#include <map>

#include "game/core/Configs/ButtonSettingType.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/ChestType.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/RarityType.h"
#include "game/core/ScriptData/RewardType.h"
#include "game/core/ScriptData/Sprite.h"
#include "game/core/ScriptData/VehicleType.h"
#include "game/core/ScriptData/WeaponType.h"

struct SpriteCollection {
    std::map<WeaponType, Sprite> weapons;
    std::map<RarityType, Sprite> raritySlotInventory;  // slot background per rarity
    std::map<PetType, Sprite> pets;
    std::map<VehicleType, Sprite> vehicles;
    std::map<CharacterType, Sprite> outfits;
    std::map<RewardType, Sprite> rewards;
    std::map<ButtonSettingType, Sprite> buttons;
    std::map<ChestType, Sprite> chests;
};
