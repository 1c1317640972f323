/*
 * Builds the scene in which the movement and highlight tests run and hands them the controls: a
 * test writes the stick into the input holder, advances frames, and reads flags, speed and
 * position back from the action state and the controller. The hub is wired to the camera rig and
 * to the player, and its two counted calls still reach the base class, so counting leaves the
 * behaviour as it is. The member pointers only observe objects of the scene; the fixture never
 * deletes them.
 */
#pragma once
// A flat ground, the hub with a camera rig, and the survivor: capsule on its own layer, input
// holder, animation state and controller, ticked by the tick manager.
#include "engine/core/GameObject.h"
#include "engine/input/MovementInputs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/Camera/CameraController.h"
#include "game/player/CharacterController/PlayerSight.h"
#include "game/player/CharacterController/pThirdPersonMove.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/TickableManager/TickManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace controllertest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Records the hub calls the player and the camera rig make.
struct RecordingHub : Tarnwick::GameController {
    void RelocateAllPets() override {
        ++relocateAllPetsCalls;
        GameController::RelocateAllPets();
    }
    void SetCamDistance() override {
        ++setCamDistanceCalls;
        GameController::SetCamDistance();
    }
    int relocateAllPetsCalls = 0;
    int setCamDistanceCalls = 0;
};

class ControllerTest : public coretest::GameCoreTest {
protected:
    static constexpr int kGroundLayer = 3;
    // Bits 0 and 3, so 1 + 8 = 9. The player's own layer must stay out of this mask, or the ground
    // probe would find the player's capsule.
    static constexpr std::uint32_t kGroundMask = (1u << 0) | (1u << kGroundLayer);

    ControllerTest() {
        gm = MakeGameManager();
        // The batch lasts until the constructor returns and so spans both creating the objects and
        // wiring them to each other.
        engine::Lifecycle::Batch batch;
        GameObject::Create("UpdateManager")->AddComponent<Ostrel::Core::TickManager>();
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(kGroundLayer);
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 1, 200));
        // The box is 1 high and centred at -0.5, which puts the walking surface at exactly y = 0.
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));

        hub = GameObject::Create("GameController")->AddComponent<RecordingHub>();
        ui = GameObject::Create("UIRoot")->AddComponent<UIMainManager>();
        GameObject* rigObject = GameObject::Create("Rig");
        rig = rigObject->AddComponent<Tarnwick::CameraController>();
        GameObject* cam = GameObject::Create("Main Camera", rigObject->transform());
        rig->MainCamera_ = cam->AddComponent<engine::Camera>();
        hub->CameraController_ = rig;

        GameObject* go = GameObject::Create("Player");
        go->SetTag("Player");
        go->SetLayer(Tarnwick::pThirdPersonController::kPlayerLayer);
        mover = go->AddComponent<engine::CharacterController>();
        mover->SetRadius(0.4f);
        mover->SetHeight(1.8f);
        // Half of the 1.8 height is 0.9, so the capsule's lowest point is the object's own
        // position and Position().y reads as the height of the feet.
        mover->SetCenter(Vector3(0, 0.9f, 0));
        input = go->AddComponent<engine::MovementInputs>();
        action = go->AddComponent<Tarnwick::pThirdPersonAction>();
        player = go->AddComponent<Tarnwick::pThirdPersonController>();
        player->_GroundCheckConfig.GroundLayers = kGroundMask;
        sight = GameObject::Create("Sight", go->transform())->AddComponent<PlayerSight>();
        hub->_pThirdPersonController = player;
    }

    // Frames until `pred` holds (at most `limit`); returns the frames taken, or -1.
    template <class Pred>
    int StepUntil(Pred pred, int limit = 600, float dt = 1.0f / 60.0f) {
        // The predicate is tested after each step, so one that already holds still costs a frame
        // and returns 1. The default limit of 600 frames is 10 seconds. Callers compare the result
        // with 0, which tells the -1 of a timeout from success.
        for (int i = 1; i <= limit; ++i) {
            Step(1, dt);
            if (pred()) return i;
        }
        return -1;
    }
    Vector3 Position() const { return player->transform()->position(); }

    Tarnwick::GameManager* gm = nullptr;
    RecordingHub* hub = nullptr;
    UIMainManager* ui = nullptr;
    Tarnwick::CameraController* rig = nullptr;
    engine::CharacterController* mover = nullptr;
    engine::MovementInputs* input = nullptr;
    Tarnwick::pThirdPersonAction* action = nullptr;
    Tarnwick::pThirdPersonController* player = nullptr;
    PlayerSight* sight = nullptr;
};

}  // namespace controllertest
