// One player frame at the game's scale: the controller's tick (probe, move, highlight), the rig's
// follow step and its camera collider, among 500 tree colliders with 20 items in reach.
// Target: under 0.05 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/MovementInputs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/Item.h"
#include "game/player/Camera/CameraController.h"
#include "game/player/CharacterController/PlayerSight.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"

using namespace engine;

namespace {

// The objects a scene would supply are built and wired by hand here. The loop then calls the three
// update methods itself instead of stepping the application, so physics steps and other components
// are not in the figure.
void BM_PlayerFrame(benchmark::State& state) {
    Application app;
    GameObject* ground = GameObject::Create("Ground");
    // Layer 3 has to match the 1u << 3 bit in the two masks below, or neither the ground check nor
    // the camera collider would take this box into account.
    ground->SetLayer(3);
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    // The box is 1 m thick, so its top is at y = 0. The trees, 8 high and centred at 4, stand on
    // it.
    ground->transform()->SetPosition({0, -0.5f, 0});
    for (int i = 0; i < 500; ++i) {
        GameObject* t = GameObject::Create("Tree");
        // 25 columns 8 m apart and 20 rows 9.5 m apart, with x from -95 to 97 and z from -95 to
        // 85.5.
        t->transform()->SetPosition({-95.0f + float(i % 25) * 8.0f, 4, -95.0f + float(i / 25) * 9.5f});
        t->AddComponent<BoxCollider>()->SetSize({1, 8, 1});
    }
    auto* hub = GameObject::Create("GameController")->AddComponent<Tarnwick::GameController>();
    GameObject* rigObject = GameObject::Create("CameraRig");
    auto* rig = rigObject->AddComponent<Tarnwick::CameraController>();
    auto* follow = rigObject->AddComponent<Tarnwick::FollowPlayer>();
    auto* collider = rigObject->AddComponent<Tarnwick::CameraCollider>();
    // The camera hangs 8 m behind po, which hangs under the rig. The follow step is given po and
    // the collider is given the camera itself.
    GameObject* po = GameObject::Create("po", rigObject->transform());
    GameObject* cam = GameObject::Create("Main Camera", po->transform());
    cam->transform()->SetLocalPosition({0, 0, -8});
    rig->MainCamera_ = cam->AddComponent<Camera>();
    rig->FollowPlayer_ = follow;
    rig->CameraCollider_ = collider;
    follow->po = po->transform();
    follow->_cameraCollider = collider;
    collider->_cam = cam->transform();
    collider->_layerMask = (1u << 0) | (1u << 3);
    hub->CameraController_ = rig;

    GameObject* go = GameObject::Create("Player");
    go->SetLayer(Tarnwick::pThirdPersonController::kPlayerLayer);
    go->transform()->SetPosition({2, 0, 2});
    auto* mover = go->AddComponent<CharacterController>();
    mover->SetCenter({0, 0.9f, 0});
    mover->SetHeight(1.8f);
    mover->SetRadius(0.4f);
    auto* input = go->AddComponent<MovementInputs>();
    go->AddComponent<Tarnwick::pThirdPersonAction>();
    auto* player = go->AddComponent<Tarnwick::pThirdPersonController>();
    player->_GroundCheckConfig.GroundLayers = (1u << 0) | (1u << 3);
    auto* sight = GameObject::Create("Sight", go->transform())->AddComponent<PlayerSight>();
    GameObject* lookAt = GameObject::Create("LookAt", go->transform());
    lookAt->transform()->SetLocalPosition({0, 1.6f, 0});
    follow->SetTarget(lookAt->transform());
    hub->_pThirdPersonController = player;
    for (int i = 0; i < 20; ++i) {
        GameObject* it = GameObject::Create("Item");
        it->transform()->SetPosition({2.0f + float(i % 5) * 0.4f, 0.3f, 2.0f + float(i / 5) * 0.4f});
        // The items have no collider here, so they are put straight into the sight's list. They
        // form a grid of 5 by 4, 0.4 m apart, starting at the player's own x and z and reaching
        // 3.6 and 3.2.
        sight->_itemsInRange.emplace_back(it->AddComponent<Item>());
    }
    // Run only after all references are set, so the components' first frames find them filled and
    // are not timed.
    app.RunFrames(3, 1.0f / 60);
    // Walking in a slow circle keeps the probe, the mover and the ray busy.
    float angle = 0;
    for (auto _ : state) {
        // A full circle takes about 628 iterations, and sine and cosine keep the input at length 1
        // throughout.
        angle += 0.01f;
        input->move = Vector2(std::sin(angle), std::cos(angle));
        // The order matters: the player moves first, the rig follows the new position, and the
        // collider then works on the camera where the rig has put it.
        player->OnTickableUpdated(1.0f / 60);
        follow->LateUpdate();
        collider->LateUpdate();
    }
    benchmark::DoNotOptimize(player->transform()->position());
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
