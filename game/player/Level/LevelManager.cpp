/*
 * Maps game events to experience events and passes their worth on to the player's level. Each
 * public gain converts its argument with the matching static function and hands the result to
 * `Grant`, which does the table lookup. Enemies, outfits, pets and vehicles are matched by enum
 * member name, while trees and fuels are mapped by hand.
 */
#include "game/player/Level/LevelManager.h"

#include <string>

#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Level/PlayerLevel.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace {
// The event whose member name is `prefix` + the member name of `value`, or None.
template <class E>
EventExpID ByName(std::string_view prefix, E value) {
    // An empty name means the value has no member to match, so there is nothing to look for.
    const std::string_view name = EnumName(value);
    if (name.empty()) return EventExpID::None;
    // An enemy member X becomes `Kill_X`. The link is the spelling alone: renaming a member on one
    // side quietly turns the result into None.
    return ParseEnum<EventExpID>(std::string(prefix) + std::string(name)).value_or(EventExpID::None);
}
}  // namespace

void LevelManager::Grant(EventExpID id) {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    // Without the controller, the level or the manager, the gain is dropped and not kept for
    // later.
    if (!hub || !hub->playerLevel || !gm) return;
    // None is not filtered out here; it goes to the table like any other id.
    hub->playerLevel->GainXP(gm->GetRawExp(id));
}

void LevelManager::GainExpFromTree(bool IsBigTree) { Grant(ConvertTreeEvent(IsBigTree)); }
void LevelManager::GainExpFromEnemy(EnemyID id) { Grant(ConvertEnemyEvent(id)); }
void LevelManager::GainExpFromAddFuel(FuelID id) { Grant(ConvertFuelEvent(id)); }
void LevelManager::GainExpFromUnlockPet(PetType type) { Grant(ConvertPetEvent(type)); }
void LevelManager::GainExpFromUnlockVehicle(VehicleType type) { Grant(ConvertVehicleEvent(type)); }

void LevelManager::GainExpFromUnlockSkin(CharacterType type) {
    Grant(ConvertSkinEvent(type));
    // Refreshed after the grant, so that the panel's bar can show the new experience.
    if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->outfitPanel) ui->outfitPanel->UpdateExpBar();
}

EventExpID LevelManager::ConvertTreeEvent(bool IsBigTree) {
    return IsBigTree ? EventExpID::Chop_Big_Tree : EventExpID::Chop_Normal_Tree;
}

EventExpID LevelManager::ConvertEnemyEvent(EnemyID id) { return ByName("Kill_", id); }

EventExpID LevelManager::ConvertFuelEvent(FuelID id) {
    // Spelled out because two fuels share one event, which matching by name could not express.
    switch (id) {
        case FuelID::Log:
        case FuelID::OldChair:  // a chair burns as wood
            return EventExpID::Campfire_Add_Wood;
        case FuelID::Coal: return EventExpID::Campfire_Add_Coal;
        case FuelID::GasCan: return EventExpID::Campfire_Add_GasCan;
        case FuelID::OilBarrel: return EventExpID::Campfire_Add_OilBarrel;
        default: return EventExpID::None;
    }
}

// The two default outfits have no unlock event and give None.
EventExpID LevelManager::ConvertSkinEvent(CharacterType type) { return ByName("Unlock_Outfit_", type); }

EventExpID LevelManager::ConvertPetEvent(PetType type) { return ByName("Unlock_Pet_", type); }
EventExpID LevelManager::ConvertVehicleEvent(VehicleType type) { return ByName("Unlock_Vehicle_", type); }
