/*
 * Builds the player and what belongs to it: bodies with hand models and hats, the shared animator
 * graph, the camera rig, the on-screen stick and look pad, and the campfire's proximity trigger.
 * BuildPlayer registers the outfit materials, wires the components together, adds one body per
 * PlayerType and leaves its controller in the hub. BuildCameraRig reads that controller to find
 * its starting place, so it belongs after BuildPlayer. AddBodyModel also serves bodies without an
 * owner, which get fewer hand models. Most parts start switched off and are only prepared here.
 */
#include "content/scenes/PlayerBuilder.h"

#include <functional>
#include <string>

#include "content/scenes/CombatTemplates.h"
#include "content/scenes/MapData.h"
#include "content/scenes/Visuals.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/MovementInputs.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Configs/AnimatorParameters.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/BuffIconManager.h"
#include "game/player/Camera/TouchField.h"
#include "game/player/CharacterController/CheckNearCampFire.h"
#include "game/player/CharacterController/PlayerSight.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/player/Skin/SkinMaterials.h"
#include "engine/render/LineRenderer.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Flashlight/FakeShadow.h"
#include "game/world/Flashlight/Flashlight.h"
#include "game/world/Flashlight/PlayerLightController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Tarnwick::GameManager;

namespace {
// Layers: the player's own (outside the ground mask and passed by its bullets), the ground and
// obstacles the probe and the camera see.
constexpr int kPlayerLayer = Tarnwick::pThirdPersonController::kPlayerLayer;
// Bits for layers 0 and 3, so the value is 9. It is the camera's obstacle mask and also the ground
// mask BuildPlayer falls back to without a game manager.
constexpr std::uint32_t kCameraObstacles = (1u << 0) | (1u << 3);
constexpr int kIgnoreRaycastLayer = 2;

// Each call makes a new material, so changing one part's colour leaves the others alone. An empty
// name is not set.
std::shared_ptr<engine::Material> Flat(const Color& c, const std::string& name = {}) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor("_Color", c);
    if (!name.empty()) m->SetName(name);
    return m;
}

// A hand model: a small body under the hand without a collider, so the sight never sees it.
template <class T>
T* HandModel(Transform* hand, const std::string& name, PrimitiveType shape, const Vector3& scale, const Color& color) {
    GameObject* go = AddBody(hand, name.c_str(), shape, Vector3::zero(), scale, color);
    go->SetLayer(kPlayerLayer);
    // Off from the start: a hand gets one model for each item it can hold, all at the same spot.
    go->SetActive(false);
    return go->AddComponent<T>();
}

// A bot holds only what its weapon table lists: melee weapons and shields, no guns or goods.
void AddHands(Tarnwick::PlayerSkin& skin, Transform* body, float height, bool botHands) {
    // The heights follow the body: at 1.4 the hands sit at 0.7 and the back at 0.77, at 1.5 they
    // sit at 0.75 and 0.825. Positive z is forward, so the back mount lies behind the torso.
    GameObject* right = GameObject::Create("RightHand", body);
    right->transform()->SetLocalPosition(Vector3(0.45f, height * 0.5f, 0.25f));
    GameObject* left = GameObject::Create("LeftHand", body);
    left->transform()->SetLocalPosition(Vector3(-0.45f, height * 0.5f, 0.2f));
    GameObject* back = GameObject::Create("Back", body);
    back->transform()->SetLocalPosition(Vector3(0, height * 0.55f, -0.35f));

    for (const auto& e : EnumEntries<WeaponID>()) {
        if (e.value == WeaponID::None) continue;
        const int v = static_cast<int>(e.value);
        // The kind of weapon is read from the enum's number: 10 to 14 are shields, and further
        // down a gun from 18 on stows the shield while 17 does not. Renumbering WeaponID means
        // changing both tests.
        const bool shield = v >= 10 && v <= 14;
        const std::string name(e.name);
        if (shield) {
            // A shield gets two models with the same id, one for the left hand and one for the
            // back, with width and depth swapped. Both lists grow together, so the same index in
            // Shields and ShieldsOnBack means the same shield.
            auto* held = HandModel<Weapon>(left->transform(), name, PrimitiveType::Cube, Vector3(0.1f, 0.7f, 0.6f),
                                           Color(0.55f, 0.5f, 0.45f));
            held->weaponID = e.value;
            skin.Shields.emplace_back(held);
            auto* carried = HandModel<Weapon>(back->transform(), name, PrimitiveType::Cube, Vector3(0.6f, 0.7f, 0.1f),
                                              Color(0.55f, 0.5f, 0.45f));
            carried->weaponID = e.value;
            skin.ShieldsOnBack.emplace_back(carried);
        } else if (Tarnwick::PlayerSkin::isGun(e.value)) {
            if (botHands) continue;
            auto* gun = HandModel<Gun>(right->transform(), name, PrimitiveType::Cube, Vector3(0.12f, 0.18f, 0.8f),
                                       Color(0.2f, 0.2f, 0.22f));
            gun->weaponID = e.value;
            // These ids stay below 2.5, the value above which PlayerAnimatorController switches to
            // its seated states.
            gun->BlendIdleID = 1;
            gun->BlendMoveID = 1;
            gun->BlendAtkID = 2;
            gun->NeedStowShield = v >= 18;  // the long guns take both hands
            skin.Weapons.emplace_back(gun);
        } else {
            auto* melee = HandModel<Weapon>(right->transform(), name, PrimitiveType::Cube, Vector3(0.08f, 0.9f, 0.08f),
                                            Color(0.6f, 0.6f, 0.65f));
            melee->weaponID = e.value;
            skin.Weapons.emplace_back(melee);
        }
    }
    // Without an owner the food, fuel, trading and other item lists get no entries from here.
    if (botHands) return;
    for (const auto& e : EnumEntries<FoodID>()) {
        if (e.value == FoodID::None) continue;
        auto* m = HandModel<Food>(right->transform(), std::string(e.name), PrimitiveType::Sphere, Vector3(0.25f, 0.25f, 0.25f),
                                  Color(0.85f, 0.2f, 0.2f));
        m->foodID = e.value;
        skin.food.emplace_back(m);
    }
    for (const auto& e : EnumEntries<FuelID>()) {
        if (e.value == FuelID::None) continue;
        auto* m = HandModel<Fuel>(right->transform(), std::string(e.name), PrimitiveType::Cylinder, Vector3(0.2f, 0.35f, 0.2f),
                                  Color(0.5f, 0.32f, 0.16f));
        m->fuelID = e.value;
        skin.fuel.emplace_back(m);
    }
    for (const auto& e : EnumEntries<TradingItemID>()) {
        if (e.value == TradingItemID::None) continue;
        auto* m = HandModel<TradingItem>(right->transform(), std::string(e.name), PrimitiveType::Cube,
                                         Vector3(0.25f, 0.25f, 0.25f), Color(0.75f, 0.75f, 0.8f));
        m->tradingItemID = e.value;
        skin.tradingItems.emplace_back(m);
    }
    for (const auto& e : EnumEntries<OtherItemID>()) {
        if (e.value == OtherItemID::None) continue;
        const GlobalItemID id = IdConverter::ToGlobalID(e.value);
        // An item that has no global id gets no model, since ItemID, set below for both kinds,
        // would be None.
        if (id == GlobalItemID::None) continue;
        OtherItem* m = nullptr;
        if (GameManager::isFL(id)) {
            auto* light = HandModel<Flashlight>(right->transform(), std::string(e.name), PrimitiveType::Cylinder,
                                                Vector3(0.1f, 0.3f, 0.1f), Color(0.9f, 0.85f, 0.3f));
            // If the conversion yields nothing, the flashlight keeps its default id but is still
            // added to the list.
            if (auto f = IdConverter::TryConvert<FlashLightID>(id)) light->_flashLightID = *f;
            m = light;
        } else {
            m = HandModel<OtherItem>(right->transform(), std::string(e.name), PrimitiveType::Cube, Vector3(0.2f, 0.2f, 0.2f),
                                     Color(0.8f, 0.75f, 0.5f));
        }
        m->ItemID = id;
        skin.otherItems.emplace_back(m);
    }
}

// Fills the skin's outfit table with one hidden hat per outfit this body wears. It compares with
// skin.playerType, so that field must be set before the call. Without a game manager each outfit
// counts as the Boy's, and the other bodies get no hats.
void AddOutfitParts(Tarnwick::PlayerSkin& skin, Transform* body, float height) {
    GameManager* gm = GameManager::Instance();
    for (const auto& e : EnumEntries<CharacterType>()) {
        // Only the outfits this body wears get parts on it.
        const PlayerType wearer = gm ? gm->data.gameConfig.GetPlayerType(e.value) : PlayerType::Boy;
        if (wearer != skin.playerType) continue;
        const std::string name = "Hat_" + std::string(e.name);
        // At height 1.4 the head's centre is at 1.65 and the hat's at 2.02, so the two offsets,
        // 0.25 and 0.62, have to move together.
        GameObject* hat = AddBody(body, name.c_str(), PrimitiveType::Cone, Vector3(0, height + 0.62f, 0),
                                  Vector3(0.45f, 0.3f, 0.45f), ColorOfName(name, 0.6f, 0.8f));
        hat->SetLayer(kPlayerLayer);
        hat->SetActive(false);
        skin.CharacterTypeSkinDict[e.value].emplace_back(hat);
    }
}

GameObject* Hidden(Transform* parent, const char* name) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    return go;
}
}  // namespace

// Builds one body under `parent`. The owner decides its use: with a controller it is the player's
// and gets all hand models; with null it is marked as not the player's and gets only shields and
// melee weapons. The type and owner are written before the hands and outfit parts are added,
// because AddOutfitParts reads the type.
Tarnwick::PlayerSkin* AddBodyModel(Transform* parent, PlayerType type, Tarnwick::pThirdPersonController* owner) {
    const bool girl = type == PlayerType::Girl;
    // The other parts are placed from this one number. At 1.4 the torso's centre is at 0.7 and the
    // head's at 1.65; for a Snowman at 1.2 they are at 0.6 and 1.45.
    const float height = type == PlayerType::Armored ? 1.5f : type == PlayerType::Snowman ? 1.2f : 1.4f;
    GameObject* root = GameObject::Create(("Body_" + ToString(type)).c_str(), parent);
    root->SetLayer(kPlayerLayer);
    Tarnwick::PlayerSkin* skin = girl ? root->AddComponent<Tarnwick::GirlSkin>() : root->AddComponent<Tarnwick::PlayerSkin>();
    skin->playerType = type;
    skin->isPlayer = owner != nullptr;
    skin->owner = owner;
    const Color bodyTint = ColorOfName(ToString(type), 0.5f, 0.75f);
    GameObject* torso = AddBody(root->transform(), "Torso", PrimitiveType::Capsule, Vector3(0, height * 0.5f, 0),
                                Vector3(0.7f, height * 0.5f, 0.7f), bodyTint);
    torso->SetLayer(kPlayerLayer);
    auto* torsoRenderer = torso->GetComponent<engine::MeshRenderer>();
    GameObject* head = AddBody(root->transform(), "Head", PrimitiveType::Sphere, Vector3(0, height + 0.25f, 0),
                               Vector3(0.5f, 0.5f, 0.5f), Color(0.95f, 0.78f, 0.62f));
    head->SetLayer(kPlayerLayer);
    if (girl) {
        // One mesh with three slots: face, body, body.
        auto face = Flat(Color(0.95f, 0.78f, 0.62f));
        auto cloth = Flat(bodyTint);
        // Three slots on the torso's renderer, the last two sharing one material object, so a
        // colour change made on that object shows in both.
        torsoRenderer->SetSharedMaterials({face, cloth, cloth});
    } else {
        // Only these bodies get a head renderer and a face; on a girl's skin neither field is set
        // here. The face is slightly larger than the head, 0.52 against 0.5, so it covers it once
        // shown.
        skin->headSkinMesh = head->GetComponent<engine::MeshRenderer>();
        GameObject* face = AddBody(root->transform(), "HeadFace", PrimitiveType::Sphere, Vector3(0, height + 0.25f, 0),
                                   Vector3(0.52f, 0.52f, 0.52f), Color(0.85f, 0.85f, 0.9f));
        face->SetLayer(kPlayerLayer);
        face->SetActive(false);
        skin->headFace = face;
    }
    skin->bodySkinMesh = torsoRenderer;
    AddHands(*skin, root->transform(), height, owner == nullptr);
    AddOutfitParts(*skin, root->transform(), height);
    root->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(PlayerAnimatorController());
    // Only the Boy's body starts visible. A caller that wants another type shown has to switch it
    // on itself.
    root->SetActive(type == PlayerType::Boy);
    return skin;
}

// The graph is built on the first call and then shared by all animators, which is why it is handed
// out as const.
std::shared_ptr<const engine::RuntimeAnimatorController> PlayerAnimatorController() {
    static std::shared_ptr<const engine::RuntimeAnimatorController> shared = [] {
        using engine::AnimatorConditionMode;
        using P = engine::AnimatorControllerParameterType;
        auto c = std::make_shared<engine::RuntimeAnimatorController>();
        c->name = "PlayerAnimator";
        // Floats, not whole numbers or flags, because the transitions below compare two of them
        // with 2.5.
        for (auto name : {AnimatorParameters::BLEND_IDLE_ID, AnimatorParameters::BLEND_MOVE_ID, AnimatorParameters::BLEND_ATTACK_ID})
            c->parameters.push_back({std::string(name), P::Float});
        for (auto name : {AnimatorParameters::IS_MOVE, AnimatorParameters::IS_JUMP, AnimatorParameters::IS_ATTACK,
                          AnimatorParameters::IS_ATTACK_2, AnimatorParameters::IS_HIT, AnimatorParameters::IS_DIE,
                          AnimatorParameters::IS_EATING, AnimatorParameters::IS_PUT_ITEM,
                          AnimatorParameters::IS_Holding_Flash_Light})
            c->parameters.push_back({std::string(name), P::Bool});
        const std::string move(AnimatorParameters::IS_MOVE), jump(AnimatorParameters::IS_JUMP);
        engine::AnimatorState idle{"Idle", {"idle", 1.0f, true}};
        engine::AnimatorState walk{"Move", {"run", 0.8f, true}};
        engine::AnimatorState air{"Jump", {"jump", 0.6f, false}};
        // Jump stands ahead of Move and Idle in these lists, so with both flags set the jump is
        // met first.
        idle.transitions = {{"Jump", {{AnimatorConditionMode::If, jump}}}, {"Move", {{AnimatorConditionMode::If, move}}}};
        walk.transitions = {{"Jump", {{AnimatorConditionMode::If, jump}}}, {"Idle", {{AnimatorConditionMode::IfNot, move}}}};
        // The order matters on landing: the Idle entry asks only that the jump is over, so placed
        // first it would also match a landing on the run.
        air.transitions = {{"Move", {{AnimatorConditionMode::IfNot, jump}, {AnimatorConditionMode::If, move}}},
                           {"Idle", {{AnimatorConditionMode::IfNot, jump}}}};
        // A rider's pose ids are above 2.5: seated states, left when the ids drop again.
        const std::string idleId(AnimatorParameters::BLEND_IDLE_ID), moveId(AnimatorParameters::BLEND_MOVE_ID);
        engine::AnimatorState seated{"SeatIdle", {"sit_idle", 1.0f, true}};
        engine::AnimatorState seatedMove{"SeatMove", {"sit_move", 0.8f, true}};
        // Idle poses are judged by the idle id and moving ones by the move id, so both have to
        // drop when a ride ends. An id of 3 enters the seated states and 1 leaves them; exactly
        // 2.5 does neither, as both comparisons are strict.
        seated.transitions = {{"Idle", {{AnimatorConditionMode::Less, idleId, 2.5f}}},
                              {"SeatMove", {{AnimatorConditionMode::If, move}}}};
        seatedMove.transitions = {{"Move", {{AnimatorConditionMode::Less, moveId, 2.5f}}},
                                  {"SeatIdle", {{AnimatorConditionMode::IfNot, move}}}};
        // Put at the front, ahead of Jump and Move, so a rider's id is looked at first. This has
        // to happen before the states are copied into the controller below; later changes to these
        // locals would not reach it.
        idle.transitions.insert(idle.transitions.begin(), {"SeatIdle", {{AnimatorConditionMode::Greater, idleId, 2.5f}}});
        walk.transitions.insert(walk.transitions.begin(), {"SeatMove", {{AnimatorConditionMode::Greater, moveId, 2.5f}}});
        c->states = {idle, walk, air, seated, seatedMove};
        c->defaultState = "Idle";
        // Runs on the finished base graph, with its parameters, states and default already in
        // place.
        AddCombatStates(*c);
        return c;
    }();
    return shared;
}

// Gives each body and face material name of the collection a flat material of its own, registered
// under the name it also carries. Without a game manager nothing is registered.
void RegisterOutfitMaterials() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    for (const auto& [type, name] : gm->data.materialCollection.charBodyMaterialDict)
        Tarnwick::SkinMaterials::Register(name, Flat(ColorOfName(name, 0.55f, 0.8f), name));
    for (const auto& [type, name] : gm->data.materialCollection.charFaceMaterialDict)
        Tarnwick::SkinMaterials::Register(name, Flat(ColorOfName(name, 0.25f, 0.95f), name));
}

// Builds the player object from the feet up and hands its inventory and controller to the hub. The
// order counts: materials are registered before the bodies exist, the action component is linked
// before it collects animators, and the object is switched off only at the end.
void BuildPlayer(Tarnwick::GameController& hub, const MapData& map) {
    RegisterOutfitMaterials();
    GameObject* go = GameObject::Create("Player");
    go->SetTag("Player");
    go->SetLayer(kPlayerLayer);
    go->transform()->SetPosition(map.playerSpawn);
    Transform* t = go->transform();

    // The capsule's origin is at the feet.
    auto* mover = go->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.4f);
    mover->SetHeight(1.8f);
    // Half the height of 1.8, so the capsule spans from 0 at the feet to 1.8. A new height needs a
    // new centre, or the player floats or sinks.
    mover->SetCenter(Vector3(0, 0.9f, 0));
    auto* input = go->AddComponent<engine::MovementInputs>();
    auto* action = go->AddComponent<Tarnwick::pThirdPersonAction>();
    auto* player = go->AddComponent<Tarnwick::pThirdPersonController>();
    // One CharacterController serves as both mover and collider. The controller and the action
    // component point at each other, so both must exist before this wiring.
    player->_controller = mover;
    player->_input = input;
    player->playerCollider = mover;
    player->_pThirdPersonAction = action;
    action->_pThirdPersonController = player;
    if (GameManager* gm = GameManager::Instance()) {
        player->_PlayerConfig = gm->data.playerConfig;
        player->_GroundCheckConfig = gm->data.playerGroundCheckConfig;
    } else {
        engine::EngineLog::Error("[Player] no game manager: default movement settings");
        // Only the ground mask is filled in by hand, with layers 0 and 3; the other settings keep
        // their defaults.
        player->_GroundCheckConfig.GroundLayers = kCameraObstacles;
    }
    player->playerElements = go->AddComponent<Tarnwick::PlayerElements>();
    auto* inventory = go->AddComponent<PlayerInventory>();
    player->_playerInventory = inventory;
    hub._playerInventory = inventory;

    // Makes an empty child at a fixed offset, which then follows the player's movement and turns.
    // With the player unrotated at (10, 0, 5), PosTrap lies at (10, 0, 6.5).
    auto point = [&](const char* name, const Vector3& at) {
        GameObject* p = GameObject::Create(name, t);
        p->transform()->SetLocalPosition(at);
        return p->transform();
    };
    player->_lookAtPoint = point("LookAtPoint", Vector3(0, 1.6f, 0));
    player->_lookAtGunPoint = point("LookAtGunPoint", Vector3(0.6f, 1.6f, 0));
    player->_lookAtShopPoint = point("LookAtShopPoint", Vector3(0, 1.2f, 0));
    player->posTrap = point("PosTrap", Vector3(0, 0, 1.5f));
    player->itemSpawnPoint = point("ItemSpawnPoint", Vector3(0, 1.0f, 1.2f))->gameObject();

    GameObject* shop = GameObject::Create("ShopCamera", t);
    shop->transform()->SetLocalPosition(Vector3(0, 1.3f, 3.2f));
    // The camera stands 3.2 in front of the player, so it is turned by 180 degrees to look back at
    // it, tilted 8 degrees down.
    shop->transform()->SetLocalRotation(engine::Quaternion::Euler(8, 180, 0));
    auto* shopCamera = shop->AddComponent<engine::Camera>();
    // Off by default, so it does not compete with the main camera.
    shopCamera->SetEnabled(false);
    player->_shopCamera = shopCamera;

    // The pickup sight: a sphere trigger on a kinematic body, untagged, on the player's layer.
    GameObject* sightObject = GameObject::Create("Sight", t);
    sightObject->SetLayer(kPlayerLayer);
    sightObject->transform()->SetLocalPosition(Vector3(0, 0.8f, 0));
    auto* sightBody = sightObject->AddComponent<engine::Rigidbody>();
    sightBody->SetIsKinematic(true);
    sightBody->SetUseGravity(false);
    auto* sightShape = sightObject->AddComponent<engine::SphereCollider>();
    sightShape->SetIsTrigger(true);
    // The centre is 0.8 above the feet, so the reach on the ground is shorter than 2: the root of
    // 4 - 0.64, about 1.83. A point on the ground 1.8 away is inside, one at 1.9 is outside.
    sightShape->SetRadius(2.0f);
    player->_playerSight = sightObject->AddComponent<PlayerSight>();

    player->fakeShadow = GameObject::Create("FakeShadow", t)->AddComponent<FakeShadow>();
    player->_playerLightViewController = GameObject::Create("PlayerLight", t)->AddComponent<PlayerLightController>();
    player->buffIconManager = GameObject::Create("BuffIcons", t)->AddComponent<BuffIconManager>();
    // Created switched off, so the line and the arrow component are fully set up before the guide
    // is shown.
    GameObject* guide = Hidden(t, "GuideArrow");
    auto* guideLine = guide->AddComponent<engine::LineRenderer>();
    guideLine->SetStartWidth(0.4f);
    guideLine->SetEndWidth(0.4f);
    guideLine->SetStartColor(Color(1, 0.85f, 0.2f));
    guideLine->SetEndColor(Color(1, 0.6f, 0.1f));
    player->_scrollingArrow = guide->AddComponent<ScrollingArrow>();
    player->_scrollingArrow->line = guideLine;
    player->_scrollingArrow->arrowMaterial = Flat(Color(1, 0.85f, 0.2f), "GuideArrow");
    player->_shieldFx = Hidden(t, "ShieldFx");
    player->_energyNovaFx = Hidden(t, "EnergyNovaFx");
    player->Snowvy = Hidden(t, "Snow");
    action->_stunFx = Hidden(t, "StunFx");

    // Every PlayerType gets its body at once, and a change of outfit can switch between them
    // instead of building one. Passing the player as owner gives them the full set of hand models.
    for (const auto& e : EnumEntries<PlayerType>()) player->_playerSkin.emplace_back(AddBodyModel(t, e.value, player));
    // After the loop, because the animators sit on the bodies it has just made.
    action->CollectAnimators();

    // Shown by the start-up, once the managers it depends on are set up.
    go->SetActive(false);
    hub._pThirdPersonController = player;
}

// Three nested objects split the work: the rig stands at the look-at point, "po" carries the tilt,
// and the camera sits 8 behind it. With the 18 degree tilt the camera starts about 2.5 above and
// 7.6 behind that point.
void BuildCameraRig(Tarnwick::GameController& hub) {
    GameObject* rig = GameObject::Create("CameraRig");
    auto* controller = rig->AddComponent<Tarnwick::CameraController>();
    auto* follow = rig->AddComponent<Tarnwick::FollowPlayer>();
    auto* collider = rig->AddComponent<Tarnwick::CameraCollider>();
    auto* shake = rig->AddComponent<Tarnwick::ShakeCamera>();
    GameObject* po = GameObject::Create("po", rig->transform());
    po->transform()->SetLocalRotation(engine::Quaternion::Euler(18, 0, 0));
    GameObject* cam = GameObject::Create("Main Camera", po->transform());
    cam->SetTag("MainCamera");
    auto* mainCamera = cam->AddComponent<engine::Camera>();
    mainCamera->SetFieldOfView(60);
    cam->AddComponent<engine::AudioListener>();  // spatial sources are heard from here
    cam->transform()->SetLocalPosition(Vector3(0, 0, -8));

    controller->MainCamera_ = mainCamera;
    controller->FollowPlayer_ = follow;
    controller->CameraCollider_ = collider;
    controller->ShakeCamera_ = shake;
    follow->po = po->transform();
    follow->cam = cam->transform();
    follow->_cameraCollider = collider;
    follow->smooth_speed = 0.2f;
    follow->speedRotate = 12.0f;
    follow->minY = -15.0f;
    follow->maxY = 60.0f;
    collider->_cam = cam->transform();
    collider->_layerMask = kCameraObstacles;
    collider->dis_min = 0.5f;
    // Equal to the camera's starting distance of 8 set above; change the two together.
    collider->dis_max = 8.0f;
    if (Tarnwick::pThirdPersonController* player = hub._pThirdPersonController.get()) {
        // Without a player, or without its look-at point, the rig stays where it was created.
        if (player->_lookAtPoint) rig->transform()->SetPosition(player->_lookAtPoint->position());
    }
    hub.CameraController_ = controller;
}

void BuildPlayerHud(UIMainManager* ui) {
    GameObject* canvas = GameObject::Create("PlayerHud");
    // Below the interface's own canvases: their buttons take a press first.
    MakeScreenCanvas(canvas, -10);

    GameObject* pad = GameObject::Create("TouchField", canvas->transform());
    // Covers the right half of the screen at full height, leaving the left half to the stick.
    Stretch(pad, {0.5f, 0}, {1, 1});
    // Fully transparent: the image is there to take touches, not to be seen.
    pad->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0));
    auto* field = pad->AddComponent<Tarnwick::TouchField>();

    GameObject* stickObject = GameObject::Create(std::string(Tarnwick::pThirdPersonController::JOYSTICK_MOVE).c_str(),
                                                 canvas->transform());
    // Bottom left, clear of the quick bar's left end and of the screen buttons above it.
    auto* stickRect = Stretch(stickObject, {0, 0}, {0, 0}, {220, 220}, {150, 195});
    stickObject->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.18f));
    auto* stick = stickObject->AddComponent<engine::Joystick>();
    GameObject* handle = GameObject::Create("Handle", stickObject->transform());
    auto* handleRect = Stretch(handle, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96});
    auto* handleImage = handle->AddComponent<engine::Image>();
    handleImage->SetColor(Color(1, 1, 1, 0.45f));
    // The handle lets presses through to the stick's own image, which holds the Joystick
    // component.
    handleImage->SetRaycastTarget(false);
    stick->SetBackground(stickRect);
    stick->SetHandle(handleRect);
    stick->SetDeadZone(0.05f);

    // Without a UI root the stick and pad are still built, but neither is handed to anyone here.
    if (ui) {
        ui->joystickMove = stick;
        ui->TouchField_ = field;
    } else {
        engine::EngineLog::Error("[PlayerHud] no UI root: the camera finds no look pad");
    }
}

// Adds a trigger sphere around the campfire for CheckNearCampFire; with no campfire it does
// nothing. The radius is the component's own constant, so the sphere and the check cannot drift
// apart.
void BuildCampfireProximity(CampfireScript* campfire) {
    if (!campfire) return;
    GameObject* area = GameObject::Create("NearCampfire", campfire->transform());
    area->SetLayer(kIgnoreRaycastLayer);
    auto* body = area->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the area stays with the campfire instead of falling.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* sphere = area->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(Tarnwick::CheckNearCampFire::kRadius);
    area->AddComponent<Tarnwick::CheckNearCampFire>();
}

}  // namespace content
