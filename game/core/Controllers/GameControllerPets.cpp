// The hub's pets and vehicles: followers, the ridden vehicle, the saved lists and their bonuses.
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Effect.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace Tarnwick {

namespace {
// Compared with the saved petEquiped list, not with the followers in the scene; a start-up restore
// skips the check.
constexpr int kMaxPets = 3;
// ExitVehicle puts the camera limit back to this after a ride has replaced it with its own
// CameraDistance.
constexpr float kWalkingCameraDistance = 10.0f;

// Points straight into the player's profile, so edits through it change the saved lists at once.
// It is null without a manager or a profile, and callers then leave everything untouched.
PetVehicleProfile* Saved() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->PlayerProfile() ? &gm->PlayerProfile()->inventoryProfile : nullptr;
}

// The saved lists keep enum values as plain integers, so callers cast the type before asking.
bool Holds(const std::vector<std::int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Warn(const char* text) {
    UIMainManager* ui = UIMainManager::Instance();
    if (WarningPanel* w = ui ? ui->Panel(ui->warningPanel, "warningPanel") : nullptr)
        w->ShowWarning(text, WarningType::FullSlot, 3, false, 3, 0.4f);
}

// Null means the config has no entry for this type; callers then leave speed and camera distance
// as they were.
const VehicleInfo* InfoOf(VehicleType type) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return nullptr;
    const auto& dict = gm->data.gameConfig.vehicleInfoDict;
    auto it = dict.find(type);
    return it == dict.end() ? nullptr : &it->second;
}
}  // namespace

// Types not listed get 0, the value ExitVehicle also sets on dismount, so such a ride leaves the
// player in the pose used on foot.
int GameController::PoseId(VehicleType type) {
    switch (type) {
        case VehicleType::FlyingCarpet:
        case VehicleType::CandyCar:
        case VehicleType::ThunderDragon:
            return 3;
        case VehicleType::MagicBroom:
        case VehicleType::BlackDragon:
        case VehicleType::Tiger:
            return 4;
        default:
            return 0;
    }
}

// ---- Pets ----

void GameController::InitPet(PetType type) {
    // Only spawns the follower. Saved lists and bonuses belong to EquipPet, so a failure here
    // leaves both alone.
    GameManager* gm = GameManager::Instance();
    pThirdPersonController* player = _pThirdPersonController.get();
    if (!gm || !player) return;
    engine::GameObject* go = gm->objectPool.InstantiatePet(type, engine::Vector3::zero());
    PetController* pet = go ? go->GetComponent<PetController>() : nullptr;
    if (!pet) {
        // The pool reported the missing template; a template without a follower is returned.
        if (go) gm->objectPool.DestroyPet(type, go);
        return;
    }
    go->transform()->SetPosition(player->transform()->position());
    petControllers.emplace_back(pet);
    // The owner is set before OnPet, so the follower already knows whom it belongs to when it
    // starts.
    pet->owner = player->transform();
    pet->OnPet();
}

// Serves two cases. A player's choice must pass the limit and the duplicate check and is then
// saved. A start-up call restores a pet that is already in the saved list, so it skips both
// checks, which would refuse it, and goes straight to the follower, the bonuses and the slot.
void GameController::EquipPet(PetType type, ::SlotPet* slot, bool isStartupCheck) {
    PetVehicleProfile* saved = Saved();
    GameManager* gm = GameManager::Instance();
    if (!saved || !gm) return;
    const int value = static_cast<int>(type);
    if (!isStartupCheck) {
        // Tested before the push: with two pets saved a third is accepted, and the next call sees
        // a size of 3 and stops. As this comes before the duplicate check, a full list gives this
        // warning even for a pet already equipped.
        if (saved->petEquiped.size() >= kMaxPets) {
            Warn("Only 3 pets can be equipped at the same time");
            return;
        }
        if (Holds(saved->petEquiped, value)) {
            Warn("You already equipped this pet");
            return;
        }
        saved->petEquiped.push_back(value);
    }
    // Drops references whose follower no longer exists. The search below reads petType without a
    // null check and relies on this.
    std::erase_if(petControllers, [](const engine::Ref<PetController>& p) { return !p; });
    const bool exists = std::any_of(petControllers.begin(), petControllers.end(),
                                    [type](const engine::Ref<PetController>& p) { return p->petType == type; });
    // A follower of this type already in the scene is kept, so no second one is spawned.
    if (!exists) InitPet(type);
    // UnequipPet subtracts the amounts of this same row, so the two methods must keep using the
    // same fields.
    if (const RawPet* row = gm->data.rawPetData.GetPetData(type)) {
        if (_pThirdPersonController && _pThirdPersonController->playerElements) {
            _pThirdPersonController->playerElements->AddAttackBonus_Pet(row->AtkBonus);
            _pThirdPersonController->playerElements->AddHpBonus_Pet(row->HpBonus);
        }
    } else {
        engine::EngineLog::Errorf("[GameController] no pet row for {}; no bonuses", ToString(type));
    }
    if (slot) {
        slot->CheckUnlock();
        slot->SetSibling();
        slot->ToggleChooseFrame(true);
    }
}

void GameController::UnlockPet(PetType type, ::SlotPet* slot) {
    PetVehicleProfile* saved = Saved();
    // Returning on a type already held also keeps the experience below from being granted twice
    // for one pet.
    if (!saved || Holds(saved->petUnlocked, static_cast<int>(type))) return;
    saved->petUnlocked.push_back(static_cast<int>(type));
    if (slot) slot->SetSibling();
    if (LevelManager) LevelManager->GainExpFromUnlockPet(type);
}

void GameController::UnequipPet(PetType type, ::SlotPet* slot) {
    PetVehicleProfile* saved = Saved();
    GameManager* gm = GameManager::Instance();
    if (!saved || !gm) return;
    // Empty references may still be in the list here, as only EquipPet clears them out, hence the
    // null check on p.
    auto it = std::find_if(petControllers.begin(), petControllers.end(),
                           [type](const engine::Ref<PetController>& p) { return p && p->petType == type; });
    if (it != petControllers.end()) {
        // The object goes back to the pool before the erase, because the erase invalidates the
        // iterator it is read through.
        gm->objectPool.DestroyPet(type, (*it)->gameObject());
        petControllers.erase(it);
    }
    if (auto e = std::find(saved->petEquiped.begin(), saved->petEquiped.end(), static_cast<int>(type));
        e != saved->petEquiped.end())
        saved->petEquiped.erase(e);
    if (const RawPet* row = gm->data.rawPetData.GetPetData(type)) {
        if (_pThirdPersonController && _pThirdPersonController->playerElements) {
            _pThirdPersonController->playerElements->SubtractAttackBonus_Pet(row->AtkBonus);
            _pThirdPersonController->playerElements->SubtractHpBonus_Pet(row->HpBonus);
        }
    }
    if (slot) {
        slot->CheckUnlock();
        slot->SetSibling();
        slot->ToggleChooseFrame(false);
    }
}

void GameController::RelocateAllPets() {
    if (petControllers.empty()) return;
    // While riding, the vehicle's position is used; otherwise the player's. With neither there is
    // nowhere to gather and the pets stay put.
    engine::Transform* to = _vehicleController ? _vehicleController->transform()
                            : _pThirdPersonController ? _pThirdPersonController->transform()
                                                      : nullptr;
    if (!to) return;
    const engine::Vector3 where = to->position();
    for (const auto& ref : petControllers) {
        PetController* pet = ref.get();
        if (!pet) continue;
        // Each follower is inactive while its position jumps and is woken only once it stands at
        // the new place.
        pet->gameObject()->SetActive(false);
        pet->PlaceAt(where);
        pet->gameObject()->SetActive(true);
    }
}

// ---- Vehicles ----

void GameController::UnlockVehicle(VehicleType type, ::SlotVehicle* slot) {
    PetVehicleProfile* saved = Saved();
    // As with pets, a repeated unlock ends here, before the list grows or experience is given.
    if (!saved || Holds(saved->vehicleUnlocked, static_cast<int>(type))) return;
    saved->vehicleUnlocked.push_back(static_cast<int>(type));
    if (slot) slot->SetSibling();
    if (LevelManager) LevelManager->GainExpFromUnlockVehicle(type);
}

// The player's way to a ride: leave the current one, mount the new one, then show the smoke and
// mark the slot. EquipVehicle returns nothing, so success is read from _vehicleController
// afterwards.
void GameController::GetVehicle(VehicleType vehicleType, ::SlotVehicle* slot) {
    PetVehicleProfile* saved = Saved();
    GameManager* gm = GameManager::Instance();
    if (!saved || !gm) return;
    // False skips zeroing the vehicle bonuses, since UseVehicle applies those of the next ride.
    if (saved->vehicleEquip != VehicleType::None) ExitVehicle(false);
    EquipVehicle(vehicleType);
    if (!_vehicleController) return;  // none to mount: no smoke, the slot stays as it was
    if (_pThirdPersonController)
        if (Effect* smoke =
                gm->objectPool.InstantiateEffect(EffectType::vfx_Smoke, _pThirdPersonController->transform()->position()))
            smoke->transform()->SetLocalScale(engine::Vector3(5, 5, 5));
    if (slot) {
        slot->CheckUnlock();
        slot->ToggleChooseFrame(true);
        slot->SetSibling();
        // Remembered so ExitVehicle can switch this frame off. It has to be set after the mount,
        // because ExitVehicle clears it.
        currentlyActiveVehicleSlot = slot;
    }
}

void GameController::EquipVehicle(VehicleType vehicleType) {
    PetVehicleProfile* saved = Saved();
    GameManager* gm = GameManager::Instance();
    if (!saved || !gm) return;
    saved->vehicleEquip = vehicleType;
    // None only records that nothing is ridden; a mounted vehicle is not removed by this path.
    if (vehicleType == VehicleType::None) return;
    if (_vehicleController) ExitVehicle(false);
    engine::GameObject* go = gm->objectPool.InstantiateVehicle(vehicleType, engine::Vector3::zero());
    VehicleController* vehicle = go ? go->GetComponent<VehicleController>() : nullptr;
    if (!vehicle) {
        // Not taken: the saved state must not claim a ride.
        if (go) gm->objectPool.DestroyVehicle(vehicleType, go);
        saved->vehicleEquip = VehicleType::None;
        return;
    }
    // The vehicle takes over the player's ground layers, so both test for ground against the same
    // surfaces.
    if (_pThirdPersonController)
        vehicle->_GroundCheckConfig.GroundLayers = _pThirdPersonController->_GroundCheckConfig.GroundLayers;
    // UseVehicle works on this member, so it must be set before the call.
    _vehicleController = vehicle;
    UseVehicle();
}

// Seats the player on the vehicle held in _vehicleController. The vehicle first moves to the
// player, then the player to the seat, and only then is the player made its child, so from there
// on both move together.
void GameController::UseVehicle() {
    VehicleController* vehicle = _vehicleController.get();
    pThirdPersonController* player = _pThirdPersonController.get();
    if (!vehicle || !player) return;
    engine::Transform* self = player->transform();
    vehicle->gameObject()->SetActive(false);
    vehicle->transform()->SetPosition(self->position());
    vehicle->gameObject()->SetActive(true);
    // Movement is cleared and the animation refreshed first, so a player who was running does not
    // stay in that state on the seat.
    if (pThirdPersonAction* action = player->_pThirdPersonAction.get()) {
        action->_IsMove = false;
        action->SetAnimation();
    }
    if (vehicle->_playerPos) self->SetPosition(vehicle->_playerPos->position());
    if (CameraController_ && CameraController_->FollowPlayer_)
        CameraController_->FollowPlayer_->SetTarget(vehicle->_lookAtPoint.get());
    self->SetLocalRotation(engine::Quaternion::identity());
    if (const VehicleInfo* info = InfoOf(vehicle->_vehicleType)) {
        vehicle->_playerConfig.MoveSpeed = info->MoveSpeed;
        if (CameraController_ && CameraController_->CameraCollider_)
            CameraController_->CameraCollider_->SetDistancePlayerMax(info->CameraDistance);
    }
    self->SetParent(vehicle->transform(), true);
    SetPlayerAnimation(vehicle->_vehicleType);
    // Called after MoveSpeed has been written above, so SetInfo works with the configured speed.
    vehicle->SetInfo();
    const GameManager* gm = GameManager::Instance();
    if (const RawVehicle* row = gm ? gm->data.rawVehicleData.GetVehicleData(vehicle->_vehicleType) : nullptr) {
        if (PlayerElements* e = player->playerElements.get()) {
            e->ApplyAttackBonus_Vehicle(row->AtkBonus);
            e->ApplyHpBonus_Vehicle(row->HpBonus);
        }
    }
}

// Undoes UseVehicle and forgets the ride; without one it does nothing. Pass true when the player
// ends up on foot, which zeroes the vehicle bonuses, and false when another ride follows.
void GameController::ExitVehicle(bool isUnequipping) {
    VehicleController* vehicle = _vehicleController.get();
    if (!vehicle) return;
    GameManager* gm = GameManager::Instance();
    pThirdPersonController* player = _pThirdPersonController.get();
    if (player) {
        // The player must be detached before the vehicle goes back to the pool, or it would go
        // along as the vehicle's child.
        player->transform()->SetParent(nullptr, true);
        if (vehicle->_playerPos) player->transform()->SetPosition(vehicle->_playerPos->position());
        if (CameraController_ && CameraController_->FollowPlayer_)
            CameraController_->FollowPlayer_->SetTarget(player->_lookAtPoint.get());
        player->SetEnabled(true);
    }
    if (CameraController_ && CameraController_->CameraCollider_)
        CameraController_->CameraCollider_->SetDistancePlayerMax(kWalkingCameraDistance);
    if (PetVehicleProfile* saved = Saved()) saved->vehicleEquip = VehicleType::None;
    if (gm) gm->objectPool.DestroyVehicle(vehicle->_vehicleType, vehicle->gameObject());
    if (player) {
        if (pThirdPersonAction* action = player->_pThirdPersonAction.get()) action->SetPlayerAnimationType(0);
        if (isUnequipping)
            if (PlayerElements* e = player->playerElements.get()) {
                e->ApplyAttackBonus_Vehicle(0);
                e->ApplyHpBonus_Vehicle(0);
            }
    }
    // Cleared only now, as the type, the seat and the object were all still read from the vehicle
    // above.
    _vehicleController.Reset();
    if (::SlotVehicle* slot = currentlyActiveVehicleSlot.get()) slot->ToggleChooseFrame(false);
    currentlyActiveVehicleSlot.Reset();
}

void GameController::SetPlayerAnimation(VehicleType type) {
    if (_pThirdPersonController)
        if (pThirdPersonAction* action = _pThirdPersonController->_pThirdPersonAction.get())
            action->SetPlayerAnimationType(PoseId(type));
}

void GameController::UpdateVehicleSpeed() {
    if (_vehicleController) _vehicleController->SetInfo();
}

// Applies the ridden vehicle's configured speed and camera distance again without mounting anew.
// On foot it changes nothing.
void GameController::SetCamDistance() {
    VehicleController* vehicle = _vehicleController.get();
    if (!vehicle) return;
    if (const VehicleInfo* info = InfoOf(vehicle->_vehicleType)) {
        vehicle->_playerConfig.MoveSpeed = info->MoveSpeed;
        if (CameraController_ && CameraController_->CameraCollider_)
            CameraController_->CameraCollider_->SetDistancePlayerMax(info->CameraDistance);
    }
}

}  // namespace Tarnwick
