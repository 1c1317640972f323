// The three stand managers: at start-up each hides the stands of kinds already unlocked.
#include <algorithm>

#include "game/core/Managers/GameManager.h"
#include "game/player/Pet/PetManager.h"
#include "game/player/Skin/SkinManager.h"
#include "game/player/Vehicle/VehicleManager.h"

namespace Tarnwick {

namespace {
// Null without a game manager or a profile; the Init methods below then return and leave every
// stand as it is.
PlayerProfiles* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->PlayerProfile() : nullptr;
}

// A linear search; an empty list holds nothing, so every stand is then set up.
template <class List, class Value>
bool Holds(const List& list, Value v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

// One pass over the stands: a pet found in the saved unlock list has its stand hidden, any other
// stand gets its own Init. Empty references are skipped.
void PetManager::Init() {
    PlayerProfiles* p = Profile();
    if (!p) return;
    for (const auto& ref : petOnMaps) {
        PetRewardOnMap* stand = ref.get();
        if (!stand) continue;
        if (Holds(p->inventoryProfile.petUnlocked, static_cast<std::int32_t>(stand->petType)))
            stand->SetOffPetRewardOnMap();
        else
            stand->Init();
    }
}

// Refreshes the first stand of this type and stops there, so it counts on one stand per pet type.
void PetManager::UpdateProgress(PetType type) {
    for (const auto& ref : petOnMaps)
        if (ref && ref->petType == type) {
            ref->SetInfoReward(true);
            return;
        }
}

void VehicleManager::Init() {
    PlayerProfiles* p = Profile();
    if (!p) return;
    for (const auto& ref : vehicleOnMaps) {
        VehicleOnMap* stand = ref.get();
        if (!stand) continue;
        if (Holds(p->inventoryProfile.vehicleUnlocked, static_cast<std::int32_t>(stand->vehicleType)))
            stand->SetOffVehicleOnMap();
        else
            stand->Init();
    }
}

void VehicleManager::UpdateProgress(const RawVehicle* row) {
    // Without this check a null row would match the first stand whose own rawVehicle is null.
    if (!row) return;
    for (const auto& ref : vehicleOnMaps)
        if (ref && ref->rawVehicle == row) {
            ref->SetInfoReward(true);
            return;
        }
}

void SkinManager::Init() {
    PlayerProfiles* p = Profile();
    if (!p) return;
    for (const auto& ref : skinOnMaps) {
        SkinOnMap* stand = ref.get();
        if (!stand) continue;
        // Outfits are looked up in the outfit profile, by the enum value itself and without a
        // cast.
        if (Holds(p->outfitProfile.skinUnlocked, stand->characterType))
            stand->SetOffSkin();
        else
            stand->Init();
    }
}

}  // namespace Tarnwick
