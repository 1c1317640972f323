/*
 * Builds the pet and vehicle templates of the object pool and places the reward stands on the map.
 * AuthorRideTemplates walks the two kind enums and has Once create each template under a name made
 * from its kind. BuildStands turns each map record into a stand of its family, lists it in the
 * matching manager of the hub, adds a body that shows the kind, and only then activates it.
 * Vehicles and stands share the player's layer. The game manager, the chunk objects and the hub's
 * managers are looked up while building, so they should exist before these calls.
 */
#include "content/scenes/RideBuilder.h"

#include <memory>
#include <string>

#include "content/scenes/TemplateOnce.h"
#include "content/scenes/Visuals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/MovementInputs.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/ui/Effects/CameraFoward.h"
#include "game/core/Item/GameEnum.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Pet/PetController.h"
#include "game/player/Pet/PetManager.h"
#include "game/player/Skin/SkinManager.h"
#include "game/player/Vehicle/VehicleController.h"
#include "game/player/Vehicle/VehicleManager.h"
#include "game/ui/Effects/ProgressReward.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// The rider's bullets start inside the vehicle: it shares the player's layer, which they pass.
constexpr int kVehicleLayer = Tarnwick::pThirdPersonController::kPlayerLayer;

GameObject* BuildPet(PetType type) {
    const std::string name = ToString(type);
    GameObject* go = GameObject::Create("Pet_" + name);
    // No collider: it would block movers and the camera's ray.
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(14);
    agent->SetAcceleration(40);
    agent->SetAngularSpeed(720);
    agent->SetRadius(0.3f);
    agent->SetHeight(0.6f);
    // From 0.5 up a pet never comes within 0.5 of its wander point and stops wandering.
    agent->SetStoppingDistance(0.2f);
    auto* pet = go->AddComponent<Tarnwick::PetController>();
    pet->petType = type;
    // The agent is handed over with its speed and radius already set, so those values belong here
    // and not in the controller.
    pet->agent = agent;
    const Color tint = ColorOfName(name, 0.55f, 0.85f);
    AddBody(go->transform(), "Body", PrimitiveType::Sphere, Vector3(0, 0.3f, 0), Vector3(0.5f, 0.45f, 0.7f), tint);
    AddBody(go->transform(), "Head", PrimitiveType::Sphere, Vector3(0, 0.6f, 0.3f), Vector3(0.35f, 0.35f, 0.35f), tint);
    return go;
}

// Two states switched by one flag: Idle goes to Move while IsMove is true, Move goes back to Idle
// while it is false. The controller is built on the first call and then shared as a const object,
// so a change here reaches the vehicles of every kind.
std::shared_ptr<const engine::RuntimeAnimatorController> VehicleAnimator() {
    static std::shared_ptr<const engine::RuntimeAnimatorController> shared = [] {
        using engine::AnimatorConditionMode;
        auto c = std::make_shared<engine::RuntimeAnimatorController>();
        c->name = "VehicleAnimator";
        // Both transitions refer to this parameter by its string, so the spellings have to stay
        // equal.
        c->parameters.push_back({"IsMove", engine::AnimatorControllerParameterType::Bool});
        engine::AnimatorState idle{"Idle", {"idle", 1.0f, true}};
        engine::AnimatorState move{"Move", {"move", 0.8f, true}};
        idle.transitions = {{"Move", {{AnimatorConditionMode::If, "IsMove"}}}};
        move.transitions = {{"Idle", {{AnimatorConditionMode::IfNot, "IsMove"}}}};
        c->states = {idle, move};
        c->defaultState = "Idle";
        return c;
    }();
    return shared;
}

// The root carries the mover, the input and the controller, while the shapes and the animator sit
// on the Model child. The seat and the look-at point are children of the root, so they travel with
// the vehicle but stay outside the animated model.
GameObject* BuildVehicle(VehicleType type) {
    const std::string name = ToString(type);
    GameObject* go = GameObject::Create("Vehicle_" + name);
    go->SetLayer(kVehicleLayer);
    auto* mover = go->AddComponent<engine::CharacterController>();
    // The centre is half the height, which puts the bottom of the capsule at the root's origin.
    // With a height of 1.4, twice the radius, the capsule is in effect a sphere.
    mover->SetRadius(0.7f);
    mover->SetHeight(1.4f);
    mover->SetCenter(Vector3(0, 0.7f, 0));
    auto* input = go->AddComponent<engine::MovementInputs>();
    auto* v = go->AddComponent<Tarnwick::VehicleController>();
    v->_controller = mover;
    v->_input = input;
    v->_vehicleType = type;
    // The configs are taken once, at build time. Without a game manager at that moment the
    // controller keeps its own initial values.
    if (const Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) {
        v->_playerConfig = gm->data.vehicleConfig;
        v->_GroundCheckConfig = gm->data.vehicleGroundCheckConfig;
    }
    // The seat stays within 2 m of the feet: a pet measures its distance to the rider in 3D.
    v->_playerPos = GameObject::Create("PlayerPos", go->transform())->transform();
    // 0.9 up and 0.1 back is about 0.91 m from the feet, well inside those 2 m.
    v->_playerPos->SetLocalPosition(Vector3(0, 0.9f, -0.1f));
    v->_lookAtPoint = GameObject::Create("LookAtPoint", go->transform())->transform();
    v->_lookAtPoint->SetLocalPosition(Vector3(0, 2.4f, 0));
    GameObject* model = GameObject::Create("Model", go->transform());
    model->SetLayer(kVehicleLayer);
    const Color tint = ColorOfName(name, 0.65f, 0.8f);
    AddBody(model->transform(), "Body", PrimitiveType::Cube, Vector3(0, 0.45f, 0), Vector3(1.3f, 0.5f, 2.2f), tint)
        ->SetLayer(kVehicleLayer);
    AddBody(model->transform(), "Front", PrimitiveType::Sphere, Vector3(0, 0.8f, 1.0f), Vector3(0.6f, 0.6f, 0.6f), tint)
        ->SetLayer(kVehicleLayer);
    v->_Animator = model->AddComponent<engine::Animator>();
    v->_Animator->SetRuntimeAnimatorController(VehicleAnimator());
    return go;
}

// A 3 m trigger box on its own kinematic body, the kind's body, and the ring lying flat with its
// "views/price" text above.
template <class Stand>
Stand* BuildStand(const std::string& name, const MapData::Stand& placed, const Vector3& at) {
    // The chunk is found by name, for instance "Chunk_4" for chunk 4, so chunks have to be created
    // before the stands. If none is found, the stand becomes a root object.
    GameObject* parent = GameObject::Find("Chunk_" + std::to_string(placed.chunk));
    GameObject* go = GameObject::Create("Stand_" + name, parent ? parent->transform() : nullptr);
    // Stays inactive while its parts are added and its fields filled; BuildStands activates it
    // once the kind and the body are set too.
    go->SetActive(false);
    go->SetLayer(kVehicleLayer);
    // A world position set after parenting, so the chunk's own offset does not shift the stand.
    go->transform()->SetPosition(at);
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(3, 3, 3));
    // Raised by half its height, the box reaches from the stand's origin up to 3 m.
    box->SetCenter(Vector3(0, 1.5f, 0));
    box->SetIsTrigger(true);
    auto* stand = go->AddComponent<Stand>();

    GameObject* ringObject = GameObject::Create("Ring", go->transform());
    ringObject->transform()->SetLocalPosition(Vector3(0, 0.05f, 0));
    // A sprite lies in its XY plane; the quarter turn about X lays it flat, where its 3 by 3 size
    // matches the trigger's footprint. The 0.05 lift keeps it from coinciding with ground at the
    // stand's origin.
    ringObject->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* sprite = ringObject->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize(engine::Vector2(3, 3));
    sprite->SetColor(Color(1.0f, 0.85f, 0.2f));
    sprite->SetSharedMaterial(std::make_shared<engine::Material>("Sprites/Ring"));
    auto* ring = ringObject->AddComponent<ProgressReward>();
    ring->sprite = sprite;
    GameObject* label = GameObject::Create("InfoReward", go->transform());
    label->transform()->SetLocalPosition(Vector3(0, 2.6f, 0));
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(1.2f);
    label->AddComponent<CameraFoward>();
    ring->txtInfoReward = text;
    stand->progressReward = ring;
    return stand;
}

// The shape tells the family and the tint, drawn from the kind's name, tells the kind. The vehicle
// box has the size and height of the Body cube in BuildVehicle, so a change to one calls for the
// other.
void AddFamilyBody(engine::Transform* stand, const std::string& name, const MapData::Stand& placed) {
    const Color tint = ColorOfName(name, 0.6f, 0.85f);
    switch (placed.family) {
        case MapData::Stand::Family::Pet:
            AddBody(stand, "Pet", PrimitiveType::Sphere, Vector3(0, 0.4f, 0), Vector3(0.6f, 0.55f, 0.8f), tint);
            break;
        case MapData::Stand::Family::Vehicle:
            AddBody(stand, "Vehicle", PrimitiveType::Cube, Vector3(0, 0.45f, 0), Vector3(1.3f, 0.5f, 2.2f), tint);
            break;
        case MapData::Stand::Family::Outfit:
            AddBody(stand, "Outfit", PrimitiveType::Capsule, Vector3(0, 0.9f, 0), Vector3(0.7f, 0.9f, 0.7f), tint);
            break;
    }
}
}  // namespace

void AuthorRideTemplates(ObjectPool& pool) {
    // Cleared first, so a repeated call refills the lists instead of appending the kinds a second
    // time.
    pool.Pets.clear();
    for (const auto& e : EnumEntries<PetType>()) {
        const PetType type = e.value;
        // None still takes a place, as a null entry, so that list positions keep following the
        // enum's entries. Dropping it would shift each kind down by one.
        pool.Pets.push_back(type == PetType::None ? nullptr
                                                  : Once("Pet_" + std::string(e.name), [type] { return BuildPet(type); }));
    }
    pool.Vehicles.clear();
    for (const auto& e : EnumEntries<VehicleType>()) {
        const VehicleType type = e.value;
        pool.Vehicles.push_back(
            type == VehicleType::None ? nullptr : Once("Vehicle_" + std::string(e.name), [type] { return BuildVehicle(type); }));
    }
}

void BuildStands(Tarnwick::GameController& hub, const MapData& map) {
    for (const MapData::Stand& placed : map.stands) {
        // Stand positions are offsets from the campfire: a campfire at (10, 0, 5) and an offset of
        // (3, 0, -2) give (13, 0, 3).
        const Vector3 at = map.campfire + placed.position;
        // Each case has to set go, because it is used without a test after the switch. A new
        // family needs a case here and one in AddFamilyBody.
        GameObject* go = nullptr;
        std::string name;
        switch (placed.family) {
            case MapData::Stand::Family::Pet: {
                name = ToString(placed.pet);
                auto* s = BuildStand<Tarnwick::PetRewardOnMap>(name, placed, at);
                s->petType = placed.pet;
                // Without the manager the stand is still built and activated, it is just not
                // listed; the other two families do the same.
                if (hub._petManager) hub._petManager->petOnMaps.emplace_back(s);
                go = s->gameObject();
                break;
            }
            case MapData::Stand::Family::Vehicle: {
                name = ToString(placed.vehicle);
                auto* s = BuildStand<Tarnwick::VehicleOnMap>(name, placed, at);
                s->vehicleType = placed.vehicle;
                if (hub._vehicleManager) hub._vehicleManager->vehicleOnMaps.emplace_back(s);
                go = s->gameObject();
                break;
            }
            case MapData::Stand::Family::Outfit: {
                name = ToString(placed.outfit);
                auto* s = BuildStand<Tarnwick::SkinOnMap>(name, placed, at);
                s->characterType = placed.outfit;
                if (hub._skinManager) hub._skinManager->skinOnMaps.emplace_back(s);
                go = s->gameObject();
                break;
            }
        }
        AddFamilyBody(go->transform(), name, placed);
        go->SetActive(true);
    }
}

}  // namespace content
