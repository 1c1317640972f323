#pragma once
// The hub of the game scene: starts a run in a fixed order, equips outfits, keeps the pets and the
// ridden vehicle, and shakes the camera.
// Every other component of the scene reaches the scene's managers through it.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Booster/BoosterManager.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/InGameEventController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Others/MapManager.h"
#include "game/core/Others/WeatherEffectController.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/creatures/Bot/AISpawnManager.h"
#include "game/creatures/Bot/BushListManager.h"
#include "game/creatures/Bot/TreeListManager.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/Alien/UFOSpawnController.h"
#include "game/creatures/Enemy/CultistPackManager.h"
#include "game/creatures/Enemy/MapBoundary.h"
#include "game/creatures/GuardZone/GuardZoneManager.h"
#include "game/creatures/MissingKid/KidManager.h"
#include "game/creatures/MissingKid/MissingBoard.h"
#include "game/player/Camera/CameraController.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Construction/PlayerContruction.h"
#include "game/player/Level/LevelManager.h"
#include "game/player/Level/PlayerLevel.h"
#include "game/player/Pet/PetController.h"
#include "game/player/Pet/PetManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/player/Skin/SkinManager.h"
#include "game/player/Vehicle/VehicleController.h"
#include "game/player/Vehicle/VehicleManager.h"
#include "game/ui/Bag/SlotPet.h"
#include "game/ui/Bag/SlotVehicle.h"
#include "game/ui/Rating/RatingManager.h"
#include "game/world/Chest/ChestOnMapManager.h"
#include "game/world/Constructions/ProductManager.h"
#include "game/world/CraftBench/Craft_Bench.h"
#include "game/world/Flashlight/FlashlightMainManager.h"
#include "packages/core/Singletons/Singleton.h"
#include "tools/Optimize/OptFrustumCullingManager.h"

namespace Tarnwick {

class GameController : public Ostrel::Core::Singleton<GameController> {
public:
    // Scene wiring (names that began with an underscore and a capital drop the underscore).
    engine::Ref<CameraController> CameraController_;
    engine::Ref<pThirdPersonController> _pThirdPersonController;
    engine::Ref<VehicleController> _vehicleController;
    engine::Ref<SkinManager> _skinManager;
    engine::Ref<VehicleManager> _vehicleManager;
    engine::Ref<PetManager> _petManager;
    engine::Ref<::BushListManager> _bushListManager;
    engine::Ref<::TreeListManager> _treeListManager;
    engine::Ref<::GuardZoneManager> _guardZoneManager;
    engine::Ref<::BossController> BossController;
    engine::Ref<::MapManager> _mapManager;
    engine::Ref<Hollowmere::TimeController> _timeController;
    engine::Ref<Hollowmere::InGameEventController> _inGameEventController;
    engine::Ref<::AISpawnManager> _spawnManager;
    engine::Ref<::KidManager> kidManager;
    std::vector<engine::Ref<PetController>> petControllers;
    engine::Ref<Hollowmere::CutsceneController> _cutsceneController;
    engine::Ref<::CultistPackManager> _cultistPackManager;
    engine::Ref<Hollowmere::WeatherEffectController> _weatherEffectController;
    engine::Ref<::ChestOnMapManager> _chestOnMapManager;
    engine::Ref<::Craft_Bench> craftBench;
    engine::Ref<::PlayerContruction> _contruction;
    engine::Ref<::ProductManager> productManager;
    engine::Ref<::MissingBoard> _missingBoard;
    engine::Ref<::RatingManager> ratingManager;
    engine::Ref<::UFOSpawnController> _ufoSpawnController;
    engine::Ref<::FlashlightMainManager> _flashlightMainManager;
    engine::Ref<::PlayerLevel> playerLevel;
    engine::Ref<::LevelManager> LevelManager;
    engine::Ref<Hollowmere::BoosterManager> _boosterManager;
    bool isNoelEvent = false;
    engine::Ref<::MapBoundary> IceLand;
    CharacterType charType = CharacterType::Default_Boy;
    engine::Ref<::PlayerInventory> _playerInventory;
    engine::Ref<::OptFrustumCullingManager> frustumCullingManager;

    ::PlayerInventory* PlayerInventory() const { return _playerInventory.get(); }
    CampfireScript* Campfire() const { return _mapManager ? _mapManager->campfire.get() : nullptr; }

    void Init() override {}
    void Start() override { SetInfo(); }

    // Starts the run. A reference the scene lacks skips its step with an error.
    void SetInfo();
    void EquipSkin(CharacterType type);
    void GetSkin(CharacterType type);
    // Follow and collider steps are off while the camera shakes.
    void ShakeCamera(float duration, float magnitude);
    // Followers are moved to the player (or the ridden vehicle) at its next ground check.
    void AllowPetRelocation() {
        if (_vehicleController)
            _vehicleController->allowPetRelocation = true;
        else if (_pThirdPersonController)
            _pThirdPersonController->allowPetRelocation = true;
    }

    // ---- Pets and vehicles (GameControllerPets.cpp) ----
    engine::Ref<::SlotVehicle> currentlyActiveVehicleSlot;

    // The rider pose of a vehicle kind; 0 on foot.
    static int PoseId(VehicleType type);

    void InitPet(PetType type);
    virtual void EquipPet(PetType type, ::SlotPet* slot, bool isStartupCheck);
    virtual void UnlockPet(PetType type, ::SlotPet* slot);
    virtual void UnequipPet(PetType type, ::SlotPet* slot);
    virtual void RelocateAllPets();

    virtual void UnlockVehicle(VehicleType type, ::SlotVehicle* slot);
    virtual void GetVehicle(VehicleType vehicleType, ::SlotVehicle* slot);
    void EquipVehicle(VehicleType vehicleType);
    virtual void ExitVehicle(bool isUnequipping);
    void UseVehicle();
    void SetPlayerAnimation(VehicleType type);
    void SetVehicleType(VehicleController* vehicleController) { _vehicleController = vehicleController; }
    // After a speed booster or buff: the ridden vehicle re-reads the player's speed.
    virtual void UpdateVehicleSpeed();
    // Back from the first-person view: the ridden vehicle's speed and camera distance again.
    virtual void SetCamDistance();

private:
    engine::Routine SetType();
};

}  // namespace Tarnwick
