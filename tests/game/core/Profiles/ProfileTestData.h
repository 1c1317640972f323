/*
 * One half writes a numbered round of values into a profile in memory; the other copies what the
 * preference store holds under a fixed key list. Neither saves nor loads: the caller does that in
 * between, and a snapshot taken before saving still shows the old contents. A key left off the
 * list never appears in a snapshot, so a newly saved field needs an entry there as well as a value
 * in the round.
 */
#pragma once
// A profile filled with values that differ from every default, and the store's contents as a
// comparable map.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PlayerProfiles.h"

namespace profiletest {

// Every key the saved profile writes.
inline constexpr std::string_view kProfileKeys[] = {
    "Level", "Gold", "Gem", "Cup", "Rank", "ava_player", "fist_o_ios", "LH", "allow_saving_campfire_level",
    "viewed_story", "player_day", "campfire_exp", "campfire_level", "CrB", "skin_equip", "choosed_skin",
    "skin_unlocked", "skin_info_reward", "pet_unlocked", "pet_use", "pet_info_reward", "vehicle_equip",
    "vehicle_unlocked", "vehicle_info_reward", "granted_cup_bonus_items", "granted_cup_bonus_craft_items",
    "granted_cup_bonus_pets", "granted_cup_bonus_vehicles", "granted_cup_bonus_outfits", "revolver_ammo",
    "shotgun_ammo", "crossbow_ammo", "raygun_ammo", "snowball_ammo", "frozen_shuriken_ammo",
};

using Snapshot = std::map<std::string, engine::PreferenceValue>;

// Values of the profile's keys in the current store; absent keys are left out.
inline Snapshot TakeSnapshot() {
    Snapshot s;
    // The value is copied, so later writes to the store leave the snapshot as it was. A key never
    // written and one written with a default give different snapshots.
    for (std::string_view key : kProfileKeys)
        if (const engine::PreferenceValue* v = engine::PlayerPrefs::Store().Find(key)) s.emplace(std::string(key), *v);
    return s;
}

// Round `r` (>= 1) of values, none of them a default; lists are ones that load back unchanged.
inline void Customize(Tarnwick::PlayerProfiles& p, std::int32_t r) {
    p.Level = 2 + r;
    p.Gold = 1000 + r;
    p.Gem = 3 + r;
    p.Cup = 40 + r;
    p.Rank = 17 + r;
    p.avaPlayer = 1;
    p.playerDay = 5 + r;
    p.campfireExp = 300 + r;
    // The remainder keeps this in 1 to 6: r = 5 gives 6, r = 6 gives 1 again.
    p.campfireLevel = 1 + r % 6;
    p.CraftbenchLevel = 2 + r % 4;
    p.CurrleftHand = static_cast<GlobalItemID>(70 + r % 3);
    p.IsFirstOpenIOSPlatform = true;
    p.allowCampfireLevelSaving = true;
    p.viewedStory = true;

    auto& o = p.outfitProfile;
    o.skinEquip = static_cast<CharacterType>(1 + r % 28);
    o.choosedSkin = 1;
    // The third id stays in 1 to 7, so the four never collide; r = 1 gives 8, 0, 2, 20, unsorted,
    // which makes order part of the comparison.
    o.skinUnlocked = {static_cast<CharacterType>(8), static_cast<CharacterType>(0),
                      static_cast<CharacterType>(1 + r % 7), static_cast<CharacterType>(20)};
    o.skinInfoRewards.clear();
    // Skins 0 and 8 get no entry; for the others r = 2 turns id 3 into 6 % 5 = 1.
    for (const auto& e : EnumEntries<CharacterType>())
        if (static_cast<int>(e.value) != 0 && static_cast<int>(e.value) != 8)
            o.skinInfoRewards.emplace_back(e.value, (static_cast<int>(e.value) * r) % 5);

    auto& pv = p.inventoryProfile;
    pv.petUnlocked = {1 + r % 25, 25, 3};
    pv.petEquiped = {25, 1 + r % 25};
    // Only the first and last of the 25 entries are nonzero, so a shift by one place shows.
    pv.petInfoRewards.assign(25, 0);
    pv.petInfoRewards[0] = r;
    pv.petInfoRewards[24] = 2;
    pv.vehicleEquip = static_cast<VehicleType>(1 + r % 6);
    pv.vehicleUnlocked = {6, 1 + r % 6};
    pv.vehicleInfoRewards = {r, 0, 0, 4, 0, 0, 1};

    auto& c = p.playerCupBonusProfile;
    c.bonusGrantedItemIDs = {0, 61, r % 84};
    c.bonusGrantedCraftItemIDs = {49, r};
    c.bonusGrantedPetIDs = {0, 1 + r % 25};
    c.bonusGrantedVehicleIDs = {2 + r % 5};
    c.bonusGrantedOutfitIDs = {0, 8, r % 29};

    auto& a = p.ammoProfile;
    a.revolverAmmo = 10 + r;
    a.shotgunAmmo = 20 + r;
    a.crossbowAmmo = 30 + r;
    a.rayGunAmmo = 40 + r;
    a.snowBallAmmo = 50 + r;
    a.frozenShurikenAmmo = 60 + r;
}

}  // namespace profiletest
