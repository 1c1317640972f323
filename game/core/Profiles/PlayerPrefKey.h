/*
 * Gives the code that saves a value and the code that loads it one shared spelling of its key, so
 * that both reach the same entry. The constants are views of string literals, fixed at compile
 * time, so they need no set-up before use and stay valid for the whole run. The stored text is
 * what counts, not the constant's name, and each text has to stay unique: two constants with the
 * same text would overwrite each other's value.
 */
#pragma once
// Names of the preference keys. They are a stored format: never rename one.
#include <string_view>

namespace Tarnwick {

struct PlayerPrefKey {
    // A different entry from PLAYER_LV, whose text is "Lv"; the two must not be merged.
    static constexpr std::string_view LEVEL = "Level";
    static constexpr std::string_view GOLD = "Gold";
    static constexpr std::string_view GEM = "Gem";
    static constexpr std::string_view CUP = "Cup";
    static constexpr std::string_view RANK = "Rank";
    static constexpr std::string_view AVA_PLAYER = "ava_player";
    static constexpr std::string_view VIEWED_STORY = "viewed_story";
    // The spelling of the text is part of the stored key. With another spelling the saved flag
    // would no longer be found and would read as false.
    static constexpr std::string_view FIRST_OPEN_IOS = "fist_o_ios";

    static constexpr std::string_view ALLOW_SAVING_CAMPFIRE_LEVEL = "allow_saving_campfire_level";
    static constexpr std::string_view PLAYER_DAY = "player_day";
    static constexpr std::string_view CAMPFIRE_EXP = "campfire_exp";
    static constexpr std::string_view CAMPFIRE_LEVEL = "campfire_level";
    // Holds the item's number, which loading checks against the defined items before use.
    static constexpr std::string_view ItemLH = "LH";
    static constexpr std::string_view CrafBench = "CrB";

    static constexpr std::string_view SKIN_UNLOCKED = "skin_unlocked";
    static constexpr std::string_view SKIN_EQUIP = "skin_equip";
    static constexpr std::string_view CHOOSED_SKIN = "choosed_skin";
    static constexpr std::string_view SKIN_INFO_REWARDS = "skin_info_reward";

    static constexpr std::string_view PET_UNLOCKED = "pet_unlocked";
    static constexpr std::string_view PET_USE = "pet_use";
    // A list whose positions matter: the entry at index n - 1 is the counter of type n. The
    // vehicle counters are laid out the same way.
    static constexpr std::string_view PET_INFO_REWARDS = "pet_info_reward";
    static constexpr std::string_view VEHICLE_UNLOCKED = "vehicle_unlocked";
    // A single number, unlike PET_USE, which holds a list.
    static constexpr std::string_view VEHICLE_EQUIP = "vehicle_equip";
    static constexpr std::string_view VEHICLE_INFO_REWARDS = "vehicle_info_reward";

    static constexpr std::string_view REVOLVER_AMMO = "revolver_ammo";
    static constexpr std::string_view SHOTGUN_AMMO = "shotgun_ammo";
    static constexpr std::string_view CROSSBOW_AMMO = "crossbow_ammo";
    static constexpr std::string_view RAYGUN_AMMO = "raygun_ammo";
    static constexpr std::string_view SNOWBALL_AMMO = "snowball_ammo";
    static constexpr std::string_view FROZEN_SHURIKEN_AMMO = "frozen_shuriken_ammo";

    // These lists are the memory of what was paid. If one were lost, the bonuses in it could be
    // paid a second time.
    static constexpr std::string_view GRANTED_CUP_BONUS_ITEMS = "granted_cup_bonus_items";
    static constexpr std::string_view GRANTED_CUP_BONUS_CRAFT_ITEMS = "granted_cup_bonus_craft_items";
    static constexpr std::string_view GRANTED_CUP_BONUS_PETS = "granted_cup_bonus_pets";
    static constexpr std::string_view GRANTED_CUP_BONUS_VEHICLES = "granted_cup_bonus_vehicles";
    static constexpr std::string_view GRANTED_CUP_BONUS_OUTFITS = "granted_cup_bonus_outfits";

    static constexpr std::string_view FIRST_COLLECTED = "first_collected";

    static constexpr std::string_view Quickbar = "Q_b";
    static constexpr std::string_view PLAYER_LV = "Lv";
    static constexpr std::string_view PLAYER_Stats = "st";

    static constexpr std::string_view SavedKid = "R_Kid";
    static constexpr std::string_view ProductManager = "PdM";
    static constexpr std::string_view MaxQty = "mQty";
    static constexpr std::string_view IS_RATE_5_STAR = "Rfs";
};

}  // namespace Tarnwick
