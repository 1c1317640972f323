#pragma once
// One-time cup bonuses for the first weapon, bag, crafted product, pet, vehicle and outfit of
// each kind, and the record of what was already paid so that nothing is paid twice.
#include <cstdint>
#include <vector>

#include "game/core/Item/GlobalItemID.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/VehicleType.h"

struct GameData;

namespace Tarnwick {
class PlayerProfiles;
}

namespace Hollowmere {

class PlayerCupBonusProfile {
public:
    // Pays through `owner`'s cups and reads its unlocked pets, vehicles and outfits.
    explicit PlayerCupBonusProfile(Tarnwick::PlayerProfiles& owner) : owner_(&owner) {}

    std::vector<std::int32_t> bonusGrantedItemIDs;
    std::vector<std::int32_t> bonusGrantedCraftItemIDs;
    std::vector<std::int32_t> bonusGrantedPetIDs;
    std::vector<std::int32_t> bonusGrantedVehicleIDs;
    std::vector<std::int32_t> bonusGrantedOutfitIDs;

    // `flush` false lets the saved profile flush these with its own keys.
    void SaveCupBonusProfile(bool flush = true) const;
    void LoadCupBonusProfile();

    // Cup amounts come from `data`'s rows. An id without its row pays and records nothing.
    void CheckForGrantingBonus_Item(GlobalItemID id, const GameData& data);
    void CheckForGrantingBonus_CraftItem(GlobalItemID id, const GameData& data);
    void CheckForGrantingBonus_Pet(PetType type, const GameData& data);
    void CheckForGrantingBonus_Vehicle(VehicleType type, const GameData& data);
    void CheckForGrantingBonus_Outfit(CharacterType type, const GameData& data);

    // Pays, without the pick-up animation, for every unlocked pet, vehicle and outfit never paid for.
    void AdditionalLoadingProcess(const GameData& data);

private:
    void PayItem(GlobalItemID id, const GameData& data);
    void PayCraftItem(GlobalItemID id, const GameData& data);
    void PayPet(PetType type, bool skipAnimation, const GameData& data);
    void PayVehicle(VehicleType type, bool skipAnimation, const GameData& data);
    void PayOutfit(CharacterType type, bool skipAnimation, const GameData& data);
    // Type 0 is recorded without pay; a missing row (null `cup`) records nothing.
    void PayOwnable(int type, const int* cup, bool skipAnimation, std::vector<std::int32_t>& granted, const char* kind);

    Tarnwick::PlayerProfiles* owner_;
};

}  // namespace Hollowmere
