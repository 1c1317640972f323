/*
 * Adds the light sources around the player and the reward chests on the map. Both halves take
 * their targets from the hub, so the player, its skins and the managers must have been created
 * before. Flashlights get a beam with a matching trigger, the player's glow and shadow get their
 * visible components, and chests are built inactive, sorted into groups under the chest manager.
 * The two halves are independent: a missing player does not stop the chests from being built.
 */
#include "content/scenes/LightsAndChestsBuilder.h"

#include <memory>
#include <string>

#include "content/scenes/Visuals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/GameEnum.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/ui/Effects/ProgressReward.h"
#include "game/world/Chest/ChestAnimation.h"
#include "game/world/Chest/ChestOnMapManager.h"
#include "game/world/Chest/ChestRewardOnMap.h"
#include "game/world/Flashlight/FakeShadow.h"
#include "game/world/Flashlight/Flashlight.h"
#include "game/world/Flashlight/FlashlightMainManager.h"
#include "game/world/Flashlight/Flashlight_Lightzone.h"
#include "game/world/Flashlight/PlayerLightController.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Triggers that bullets and the camera's ray pass through.
constexpr int kTriggerLayer = 6;

// A trigger box on a kinematic body of its own, so that it meets the player and the bosses.
engine::BoxCollider* TriggerBox(GameObject* go, const Vector3& center, const Vector3& size) {
    // The layer is set on the object itself, so anything else on `go` shares it; children keep
    // their own.
    go->SetLayer(kTriggerLayer);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(center);
    box->SetSize(size);
    return box;
}

// The beam of a hand model: a spot light and the trigger that scares the night boss, both off
// until the flashlight is switched on. It sits beside the model in the hand, not under it: the
// pick-up sight would take a held item with a collider for a loose one.
void AddBeam(Flashlight& light) {
    // The beam takes the model's parent and local position, so it follows the hand just as the
    // model does.
    Transform* model = light.transform();
    GameObject* beam = GameObject::Create("Beam_" + light.gameObject()->name(), model->parent());
    beam->transform()->SetLocalPosition(model->localPosition());
    beam->transform()->SetLocalRotation(engine::Quaternion::Euler(12, 0, 0));  // a little down, onto the path
    auto* spot = beam->AddComponent<engine::Light>();
    spot->SetType(engine::LightType::Spot);
    spot->SetRange(18);
    spot->SetSpotAngle(45);
    spot->SetIntensity(1800);
    spot->SetColor(Color(1.0f, 0.95f, 0.8f));
    auto* zone = beam->AddComponent<Flashlight_Lightzone>();
    zone->lightSource = spot;
    // Centred 9 ahead with a depth of 18, the box reaches from the hand to 18 units out, the same
    // as the light's range. Change both together, or the lit area and the scaring area drift
    // apart.
    zone->lightZoneCollider = TriggerBox(beam, Vector3(0, 0, 9), Vector3(7, 4, 18));
    // Called after the light and collider are linked, because they are what it has to switch off.
    zone->ChangeLightZoneState(false);
    light.lightzone = zone;
}

// Registers the flashlight IDs with their manager, then equips the player. Each part is skipped on
// its own when its object is missing, except that without a player nothing after the first step
// can be done.
void BuildPlayerLights(Tarnwick::GameController& hub) {
    if (FlashlightMainManager* manager = hub._flashlightMainManager.get())
        for (const auto& e : EnumEntries<FlashLightID>()) manager->flashlightsToTrack.push_back(e.value);
    Tarnwick::pThirdPersonController* player = hub._pThirdPersonController.get();
    if (!player) return;
    // Skins hold their own hand items, so each flashlight in each skin gets a beam of its own.
    // Items of another kind, or empty entries, give a null cast and are passed over.
    for (const auto& skin : player->_playerSkin) {
        if (!skin) continue;
        for (const auto& item : skin->otherItems)
            if (auto* light = dynamic_cast<Flashlight*>(item.get())) AddBeam(*light);
    }
    if (PlayerLightController* glow = player->_playerLightViewController.get()) {
        glow->transform()->SetLocalPosition(Vector3(0, 2.5f, 0));
        auto* light = glow->gameObject()->AddComponent<engine::Light>();
        light->SetType(engine::LightType::Point);
        light->SetRange(9);
        light->SetColor(Color(1.0f, 0.85f, 0.6f));
        light->SetIntensity(0);  // faded up at night
        // Links the new light to the controller, which otherwise would have nothing to fade.
        glow->_playerLightView = light;
    }
    if (FakeShadow* shadow = player->fakeShadow.get()) {
        auto* blob = shadow->gameObject()->AddComponent<engine::BlobShadow>();
        blob->SetSize(1.3f);
        blob->SetOpacity(0.55f);
        // Records the unscaled size once, as the reference for later changes of the shadow's
        // scale.
        shadow->shadowOGLocalScale = shadow->transform()->localScale();
    }
}

// Good chests are steel blue and Legend chests gold; other types fall back to wood brown.
Color ChestColor(ChestType type) {
    switch (type) {
        case ChestType::Good: return Color(0.55f, 0.62f, 0.72f);
        case ChestType::Legend: return Color(0.95f, 0.75f, 0.15f);
        default: return Color(0.55f, 0.35f, 0.18f);
    }
}

// Built on the first call and then shared by the chests, as the controller is const and holds no
// state of a single chest. The trigger isOpen leads from Closed to Open, and there is no
// transition back, so an opened chest stays open.
std::shared_ptr<const engine::RuntimeAnimatorController> ChestController() {
    static auto controller = [] {
        auto c = std::make_shared<engine::RuntimeAnimatorController>();
        c->name = "Chest";
        c->parameters = {{"isOpen", engine::AnimatorControllerParameterType::Trigger}};
        engine::AnimatorState closed{"Closed", {"Closed", 1, true}};
        closed.transitions = {{"Open", {{engine::AnimatorConditionMode::If, "isOpen"}}}};
        engine::AnimatorState open{"Open", {"Open", 1, false}};
        // The reward event fires at 0.5, partway through the opening clip, not at the moment the
        // trigger is set.
        open.clip.events = {{0.5f, "ActivateSpawnReward"}};
        // The states are copied into the list, so their transitions and events have to be filled
        // in before this line.
        c->states = {closed, open};
        return c;
    }();
    return controller;
}

// Puts the logic and the trigger on the root object, with the model, ring, text and spawn point as
// children, and links those parts to the chest script.
ChestRewardOnMap* BuildChest(Transform* group, const MapData& map, const MapData::Chest& c) {
    GameObject* go = GameObject::Create("Chest_" + std::string(EnumName(c.type)), group);
    go->SetActive(false);  // shown by the manager
    // Chest positions in the map are offsets from the campfire. The world position is set, so
    // where the group object lies makes no difference.
    go->transform()->SetPosition(map.campfire + c.position);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, c.yaw, 0));
    auto* chest = go->AddComponent<ChestRewardOnMap>();
    chest->chestType = c.type;
    chest->minForceValue = c.minForce;
    chest->maxForceValue = c.maxForce;
    // Three units wide and deep and 2 high, standing on the ground: the player triggers it from
    // beside the chest, not only by touching the model.
    chest->chestCollider = TriggerBox(go, Vector3(0, 1, 0), Vector3(3, 2, 3));

    // Raised by half its height of 0.8, so the cube rests on the ground.
    GameObject* model = AddBody(go->transform(), "Model", engine::PrimitiveType::Cube, Vector3(0, 0.4f, 0),
                                Vector3(1.0f, 0.8f, 0.7f), ChestColor(c.type));
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(ChestController());
    chest->chestAnimator = animator;
    // Placed on the model next to the animator, with a link back to the chest script on the root.
    model->AddComponent<ChestAnimation>()->chestScript = chest;

    GameObject* ringObject = GameObject::Create("Ring", go->transform());
    // Lifted slightly so the flat ring does not flicker against the ground. At 3.2 wide it frames
    // the trigger's 3 by 3 area.
    ringObject->transform()->SetLocalPosition(Vector3(0, 0.05f, 0));
    ringObject->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));  // flat on the ground
    auto* sprite = ringObject->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize({3.2f, 3.2f});
    sprite->SetColor(Color(1.0f, 0.85f, 0.25f, 0.9f));
    sprite->SetSharedMaterial(std::make_shared<engine::Material>("Sprites/Ring"));
    auto* ring = ringObject->AddComponent<ProgressReward>();
    ring->sprite = sprite;
    GameObject* info = GameObject::Create("Info", go->transform());
    info->transform()->SetLocalPosition(Vector3(0, 1.6f, 0));
    auto* text = info->AddComponent<engine::TextMesh>();
    text->SetFontSize(18);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    ring->txtInfoReward = text;
    chest->progressReward = ring;

    GameObject* spawn = GameObject::Create("SpawnPoint", go->transform());
    // One unit up, above the model's top at 0.8, so rewards appear over the chest and not inside
    // it.
    spawn->transform()->SetLocalPosition(Vector3(0, 1, 0));
    chest->itemSpawnPoint = spawn;
    return chest;
}

void BuildChests(Tarnwick::GameController& hub, const MapData& map) {
    ChestOnMapManager* manager = hub._chestOnMapManager.get();
    if (!manager) return;
    // The group number of a chest picks both its parent object here and its list in the manager,
    // so it has to lie within 0 to 6. Groups without chests still get an empty object.
    Transform* groups[7] = {};
    for (int i = 0; i < 7; ++i) groups[i] = GameObject::Create("Group_" + std::to_string(i), manager->transform())->transform();
    for (const auto& c : map.chests)
        manager->chests[c.group].emplace_back(BuildChest(groups[c.group], map, c));
}
}  // namespace

void BuildLightsAndChests(Tarnwick::GameController& hub, const MapData& map) {
    BuildPlayerLights(hub);
    BuildChests(hub, map);
}

}  // namespace content
