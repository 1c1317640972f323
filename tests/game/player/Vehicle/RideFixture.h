/*
 * Builds the scene that the pet and ride tests share on top of the controller fixture. The
 * constructor fills the data rows, registers prefab templates in the pool lists, then hangs stats,
 * camera parts and banner on the existing player, rig and UI. Tests act through the hub, which
 * takes pets, vehicles and smoke from those templates and adds the rows' values to the stats. The
 * numbers differ between rows so that a result shows which row it came from.
 */
#pragma once
// The controller scene with what riding and pets need: the rig's follow and collider, the
// survivor's stats, a warning banner, rows and templates for two vehicles and four pets, and the
// smoke effect.
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/Others/Effect.h"
#include "game/player/Camera/CameraCollider.h"
#include "game/player/Camera/FollowPlayer.h"
#include "game/player/Elements/PlayerElements.h"
#include "game/player/Pet/PetController.h"
#include "game/player/Vehicle/VehicleController.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "tests/game/player/CharacterController/ControllerFixture.h"

namespace ridetest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Tarnwick::PetController;
using Tarnwick::VehicleController;

class RideTest : public controllertest::ControllerTest {
protected:
    RideTest() {
        MakePoolManager();
        auto& d = gm->data;
        // The tests read several of these back: the tiger's 4 is added to the player's speed, and
        // its 5 and 50 become the attack and health bonuses.
        d.rawVehicleData.rawVehicles = {
            {VehicleType::FlyingCarpet, {}, {}, 2, 2.0f, 2.0f, 20.0f, 10},
            {VehicleType::Tiger, {}, {}, 3, 4.0f, 5.0f, 50.0f, 20},
        };
        // The second number of each pair is the camera distance while riding, so the tiger brings
        // it to 9.
        d.gameConfig.vehicleInfoDict = {{VehicleType::FlyingCarpet, {11.0f, 7.0f}}, {VehicleType::Tiger, {13.0f, 9.0f}}};
        // The attack values 1, 2, 3 and 4 keep sums telling: the first three pets give 6, and a
        // wrongly accepted fourth would give 10.
        d.rawPetData.rawPets = {{PetType::Puppy, {}, {}, 1, 1.0f, 5.0f, 5},
                                {PetType::Kitten, {}, {}, 3, 2.0f, 6.0f, 5},
                                {PetType::Bunny, {}, {}, 1, 3.0f, 7.0f, 5},
                                {PetType::Fox_Cub, {}, {}, 1, 4.0f, 8.0f, 5}};
        auto& pool = gm->objectPool;
        // The lists are indexed by the enum's number, so the tiger sits at 5. Entries left null
        // act as kinds without a template, which the tests use for a pool miss.
        pool.Vehicles.assign(7, nullptr);
        pool.Vehicles[1] = VehicleTemplate(VehicleType::FlyingCarpet);
        pool.Vehicles[5] = VehicleTemplate(VehicleType::Tiger);
        pool.Pets.assign(26, nullptr);
        for (int i = 1; i <= 4; ++i) pool.Pets[i] = PetTemplate(static_cast<PetType>(i));
        pool.Effects.assign(2, nullptr);
        pool.Effects[1] = engine::Resources::RegisterPrefab("Smoke", [] {
            auto* go = GameObject::Create("Smoke");
            go->AddComponent<Tarnwick::Effect>()->effectType = Tarnwick::EffectType::vfx_Smoke;
            return go;
        });

        engine::Lifecycle::Batch batch;
        elements = player->gameObject()->AddComponent<Tarnwick::PlayerElements>();
        player->playerElements = elements;
        look = GameObject::Create("LookAt", player->transform())->transform();
        look->SetLocalPosition(Vector3(0, 1.5f, 0));
        player->_lookAtPoint = look;
        GameObject* rigObject = rig->gameObject();
        follow = rigObject->AddComponent<Tarnwick::FollowPlayer>();
        cameraCollider = rigObject->AddComponent<Tarnwick::CameraCollider>();
        rig->FollowPlayer_ = follow;
        rig->CameraCollider_ = cameraCollider;
        follow->_cameraCollider = cameraCollider;
        // The distance on foot, to which a dismount must return; it differs from both vehicles'
        // values so the change can be seen.
        cameraCollider->dis_max = 10;
        GameObject* banner = GameObject::Create("Warning");
        warning = banner->AddComponent<WarningPanel>();
        warning->warningText = GameObject::Create("Text", banner->transform())->AddComponent<engine::Text>();
        ui->warningPanel = warning;
    }

    // Registers a factory that runs later, whenever an instance is needed. The type is therefore
    // captured by value, since the parameter is gone by then.
    static const engine::Prefab* VehicleTemplate(VehicleType type) {
        return engine::Resources::RegisterPrefab("Vehicle_" + ToString(type), [type] {
            GameObject* go = GameObject::Create(ToString(type));
            go->SetLayer(Tarnwick::pThirdPersonController::kPlayerLayer);
            auto* mover = go->AddComponent<engine::CharacterController>();
            mover->SetRadius(0.6f);
            mover->SetHeight(1.2f);
            // Half the height of 1.2, which puts the capsule's bottom at the object's origin, so a
            // vehicle at y = 0 stands on the ground.
            mover->SetCenter(Vector3(0, 0.6f, 0));
            go->AddComponent<engine::MovementInputs>();
            auto* v = go->AddComponent<VehicleController>();
            v->_vehicleType = type;
            v->_GroundCheckConfig.GroundedRadius = 0.5f;
            v->_playerPos = GameObject::Create("Seat", go->transform())->transform();
            v->_playerPos->SetLocalPosition(Vector3(0, 1.0f, -0.2f));
            v->_lookAtPoint = GameObject::Create("LookAt", go->transform())->transform();
            // Higher than the player's own look point at 1.5 and a separate transform, so a camera
            // still following the player is noticed.
            v->_lookAtPoint->SetLocalPosition(Vector3(0, 2.5f, 0));
            return go;
        });
    }
    static const engine::Prefab* PetTemplate(PetType type) {
        return engine::Resources::RegisterPrefab("Pet_" + ToString(type), [type] {
            GameObject* go = GameObject::Create(ToString(type));
            auto* agent = go->AddComponent<engine::NavMeshAgent>();
            agent->SetSpeed(14);
            // Smaller than the 0.3 at which a wandering pet counts as arrived, so the agent does
            // not stop short of a point it should reach.
            agent->SetStoppingDistance(0.2f);
            go->AddComponent<PetController>()->petType = type;
            return go;
        });
    }

    // Returns a reference into the live profile, so a test can also write through it to prepare a
    // save.
    Tarnwick::PetVehicleProfile& saved() { return gm->PlayerProfile()->inventoryProfile; }
    std::string banner() const { return warning->warningText->text(); }
    // Counts every effect in the scene, so tests compare against an earlier count and not a fixed
    // number.
    std::size_t smokes() const { return engine::FindObjectsOfType<Tarnwick::Effect>().size(); }
    // An instance put back in the pool is not counted, so 0 after a dismount means none is in use,
    // not that none exists.
    static int Count(VehicleType type) {
        int n = 0;
        for (auto* v : engine::FindObjectsOfType<VehicleController>()) n += v->_vehicleType == type;
        return n;
    }

    Tarnwick::PlayerElements* elements = nullptr;
    engine::Transform* look = nullptr;
    Tarnwick::FollowPlayer* follow = nullptr;
    Tarnwick::CameraCollider* cameraCollider = nullptr;
    WarningPanel* warning = nullptr;
};

}  // namespace ridetest
