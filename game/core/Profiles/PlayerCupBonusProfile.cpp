/*
 * Pays cups once for each thing the player obtains and remembers what was paid, by number, in five
 * lists. A CheckForGrantingBonus method searches the lists and, when the number is absent, calls
 * the matching Pay method, which takes the amount from the game data, hands it to the owner's
 * SetCup and then records the number. AdditionalLoadingProcess applies the same test to what the
 * owner has already unlocked. It needs the owner's lists and the granted lists loaded first: with
 * the granted lists still empty, bonuses already paid would be paid again.
 */
#include "game/core/Profiles/PlayerCupBonusProfile.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/core/Data/GameData.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/PlayerPrefsExtension.h"
#include "game/core/Profiles/PlayerProfiles.h"

namespace Hollowmere {

using Tarnwick::PlayerPrefKey;
using Tarnwick::PlayerPrefsExtension;

namespace {

bool Contains(const std::vector<std::int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A missing or empty key reads as an empty list, which means that nothing of that kind has been
// paid yet.
std::vector<std::int32_t> LoadList(std::string_view key) {
    return PlayerPrefsExtension::GetListInt(key).value_or(std::vector<std::int32_t>{});
}

// Returns nothing, so that the Pay methods can warn and leave in a single return statement, before
// any cups are added or recorded.
void ReportMissingRow(const char* kind, int number) {
    engine::EngineLog::Warningf("[PlayerCupBonusProfile] no {} row for {}; no cups paid", kind, number);
}

}  // namespace

void PlayerCupBonusProfile::SaveCupBonusProfile(bool flush) const {
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::GRANTED_CUP_BONUS_ITEMS, bonusGrantedItemIDs);
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::GRANTED_CUP_BONUS_CRAFT_ITEMS, bonusGrantedCraftItemIDs);
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::GRANTED_CUP_BONUS_PETS, bonusGrantedPetIDs);
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::GRANTED_CUP_BONUS_VEHICLES, bonusGrantedVehicleIDs);
    PlayerPrefsExtension::SetListInt(PlayerPrefKey::GRANTED_CUP_BONUS_OUTFITS, bonusGrantedOutfitIDs);
    // PlayerProfiles::Save passes false and flushes after its own keys, so the paid marks and the
    // cup total go out together.
    if (flush) Tarnwick::PrefsFlushScope::RequestFlush();
}

void PlayerCupBonusProfile::LoadCupBonusProfile() {
    bonusGrantedItemIDs = LoadList(PlayerPrefKey::GRANTED_CUP_BONUS_ITEMS);
    bonusGrantedCraftItemIDs = LoadList(PlayerPrefKey::GRANTED_CUP_BONUS_CRAFT_ITEMS);
    bonusGrantedPetIDs = LoadList(PlayerPrefKey::GRANTED_CUP_BONUS_PETS);
    bonusGrantedVehicleIDs = LoadList(PlayerPrefKey::GRANTED_CUP_BONUS_VEHICLES);
    bonusGrantedOutfitIDs = LoadList(PlayerPrefKey::GRANTED_CUP_BONUS_OUTFITS);
}

void PlayerCupBonusProfile::CheckForGrantingBonus_Item(GlobalItemID id, const GameData& data) {
    const int number = static_cast<int>(id);
    // Both lists are searched because one id can be obtained in two ways. A weapon paid for as an
    // item earns nothing more when it is crafted later, and the reverse holds too: whichever bonus
    // is paid first is the one that counts.
    if (Contains(bonusGrantedItemIDs, number) || Contains(bonusGrantedCraftItemIDs, number)) return;
    PayItem(id, data);
}

void PlayerCupBonusProfile::CheckForGrantingBonus_CraftItem(GlobalItemID id, const GameData& data) {
    const int number = static_cast<int>(id);
    // The same double test as for items; it has to stay symmetric, or the order of finding and
    // crafting would change the total paid.
    if (Contains(bonusGrantedItemIDs, number) || Contains(bonusGrantedCraftItemIDs, number)) return;
    PayCraftItem(id, data);
}

void PlayerCupBonusProfile::CheckForGrantingBonus_Pet(PetType type, const GameData& data) {
    if (!Contains(bonusGrantedPetIDs, static_cast<int>(type))) PayPet(type, false, data);
}

void PlayerCupBonusProfile::CheckForGrantingBonus_Vehicle(VehicleType type, const GameData& data) {
    if (!Contains(bonusGrantedVehicleIDs, static_cast<int>(type))) PayVehicle(type, false, data);
}

void PlayerCupBonusProfile::CheckForGrantingBonus_Outfit(CharacterType type, const GameData& data) {
    if (!Contains(bonusGrantedOutfitIDs, static_cast<int>(type))) PayOutfit(type, false, data);
}

void PlayerCupBonusProfile::AdditionalLoadingProcess(const GameData& data) {
    // Copies: paying raises the cup event, whose listeners may touch the profile's lists.
    // Membership is tested against the granted list as it grows, so a duplicate pays once.
    const std::vector<std::int32_t> pets = owner_->inventoryProfile.petUnlocked;
    // With pets 2, 5 and 5 unlocked and 2 already granted, the first 5 is paid and recorded, and
    // the second 5 is then found in the granted list and skipped.
    for (std::int32_t pet : pets)
        if (!Contains(bonusGrantedPetIDs, pet)) PayPet(static_cast<PetType>(pet), true, data);
    const std::vector<std::int32_t> vehicles = owner_->inventoryProfile.vehicleUnlocked;
    for (std::int32_t vehicle : vehicles)
        if (!Contains(bonusGrantedVehicleIDs, vehicle)) PayVehicle(static_cast<VehicleType>(vehicle), true, data);
    const std::vector<CharacterType> outfits = owner_->outfitProfile.skinUnlocked;
    for (CharacterType outfit : outfits)
        if (!Contains(bonusGrantedOutfitIDs, static_cast<int>(outfit))) PayOutfit(outfit, true, data);
}

void PlayerCupBonusProfile::PayItem(GlobalItemID id, const GameData& data) {
    const int number = static_cast<int>(id);
    // Points into the row of the game data that matches the id, so the weapon and bag branches can
    // share one payment at the end.
    const int* cup = nullptr;
    if (auto weapon = IdConverter::TryConvert<WeaponID>(id)) {
        const auto& rows = data.rawWeaponData.rawWPs;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const RawWP& r) { return r.WeaponID == *weapon; });
        if (row == rows.end()) return ReportMissingRow("weapon", number);
        cup = &row->Cup;
    } else if (IdConverter::IsBagID(id)) {
        const RawBag* row = data.rawBagData.GetBagData(id);
        if (!row) return ReportMissingRow("bag", number);
        cup = &row->Cup;
    } else {
        // An id that is neither weapon nor bag earns no bonus here, which is normal and therefore
        // not logged.
        return;
    }
    owner_->SetCup(*cup, false);
    // Reached only when a row was found. An id without a row stays unrecorded, so a later check
    // tries it again and can pay once the data has the row.
    bonusGrantedItemIDs.push_back(number);
}

void PlayerCupBonusProfile::PayCraftItem(GlobalItemID id, const GameData& data) {
    auto product = IdConverter::TryConvert<ProductID>(id);
    // An id that converts to no product is left alone without a warning; a product that has no
    // construction row is reported.
    if (!product) return;
    const auto& rows = data.rawContructionData.rawContructions;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const RawContruction& r) { return r.ProductID == *product; });
    if (row == rows.end()) return ReportMissingRow("construction", static_cast<int>(id));
    owner_->SetCup(row->Cup, false);
    // The row is matched by product id, but the global item id is what gets recorded, since the
    // checks compare global ids in both item lists.
    bonusGrantedCraftItemIDs.push_back(static_cast<int>(id));
}

void PlayerCupBonusProfile::PayPet(PetType type, bool skipAnimation, const GameData& data) {
    // None is not looked up. It reaches PayOwnable with a null `cup`, where the test for type 0
    // comes before the one for a missing row.
    const RawPet* row = type == PetType::None ? nullptr : data.rawPetData.GetPetData(type);
    PayOwnable(static_cast<int>(type), row ? &row->Cup : nullptr, skipAnimation, bonusGrantedPetIDs, "pet");
}

void PlayerCupBonusProfile::PayVehicle(VehicleType type, bool skipAnimation, const GameData& data) {
    const RawVehicle* row = type == VehicleType::None ? nullptr : data.rawVehicleData.GetVehicleData(type);
    PayOwnable(static_cast<int>(type), row ? &row->Cup : nullptr, skipAnimation, bonusGrantedVehicleIDs, "vehicle");
}

void PlayerCupBonusProfile::PayOutfit(CharacterType type, bool skipAnimation, const GameData& data) {
    // Number 0 is the boy's outfit, which every player owns, so it takes the path without pay. The
    // girl's outfit, number 8, is looked up like the others.
    const RawOutfit* row = static_cast<int>(type) == 0 ? nullptr : data.rawOutfitData.GetOutfitData(type);
    PayOwnable(static_cast<int>(type), row ? &row->Cup : nullptr, skipAnimation, bonusGrantedOutfitIDs, "outfit");
}

void PlayerCupBonusProfile::PayOwnable(int type, const int* cup, bool skipAnimation, std::vector<std::int32_t>& granted,
                                       const char* kind) {
    // Must stay ahead of the null test: type 0 arrives with a null `cup` and would otherwise be
    // reported as a missing row. Recording the 0 makes later checks stop at the granted list.
    if (type == 0) {
        granted.push_back(0);
        return;
    }
    if (!cup) return ReportMissingRow(kind, type);
    owner_->SetCup(*cup, skipAnimation);
    // `granted` is the caller's own list, so the entry shows up in the very next membership test.
    granted.push_back(type);
}

}  // namespace Hollowmere
