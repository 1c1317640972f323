/*
 * Builds the playable map from a MapData: ground, campfire, ring walls, bench, Christmas spot,
 * chunks of trees and bushes, and placed items. BuildWorld runs the steps, and their order
 * matters: the tree templates must be in the object pool before BuildChunks copies them, and the
 * campfire must exist before BuildWalls hooks its wall script to it. Positions of trees, bushes,
 * walls, spawn spots and items are offsets from the campfire's position. The finished pieces are
 * reached through MapManager, which the hub receives at the end. A tree or item without a template
 * is logged and skipped, and the build goes on.
 */
#include "content/scenes/WorldBuilder.h"
#include "content/scenes/TemplateOnce.h"
#include "content/scenes/BenchBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/scenes/SoundBank.h"
#include "content/scenes/Visuals.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Bot/BushListManager.h"
#include "game/creatures/Bot/TreeListManager.h"
#include "game/world/Bush/BushManager.h"
#include "game/world/Bush/BushScript.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Map/EnvironmentManager.h"
#include "game/world/Map/MapWallPlayerDetectorScript.h"
#include "game/world/Map/MapWallScript.h"
#include "game/world/Tree/AutoRandomRotation.h"
#include "game/world/Tree/TreeScript.h"
#include "tools/Optimize/CullingObject.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kGroundLayer = 3;

// Creates a named child and returns its new component rather than the object; callers get back to
// the object through gameObject() or transform().
template <class T>
T* Child(Transform* parent, const char* name) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}


// A standing tree: its trigger tagged "Tree" on the root, a stump that collides once felled, and
// the trunk (with the crown) as the body that falls.
GameObject* BuildTree(TreeType type) {
    const bool big = TreeScript::IsBigTree(type);
    const float h = big ? 8.0f : 4.5f, w = big ? 0.6f : 0.35f;
    // The crown's green follows from the type's numeric value, so a value of 4 gives 4 % 3 = 1,
    // the second colour. Inserting a type in the middle of the enum shifts the colours of those
    // after it.
    const int variant = static_cast<int>(type) % 3;
    const Color crown = variant == 0 ? Color(0.12f, 0.38f, 0.16f) : variant == 1 ? Color(0.16f, 0.44f, 0.18f)
                                                                                  : Color(0.1f, 0.32f, 0.2f);
    GameObject* go = GameObject::Create(ToString(type));
    go->SetTag("Tree");
    auto* tree = go->AddComponent<TreeScript>();
    go->AddComponent<AutoRandomRotation>();
    tree->treeType = type;
    // Of the tree's three colliders this is the one that starts enabled. Being a trigger, it
    // reports contacts without blocking anything. For a big tree it is 0.6 * 2.6 = 1.56 wide and 8
    // high, and centring it at half its height puts its foot at the root.
    auto* stand = go->AddComponent<engine::BoxCollider>();
    stand->SetIsTrigger(true);
    stand->SetSize(Vector3(w * 2.6f, h, w * 2.6f));
    stand->SetCenter(Vector3(0, h / 2, 0));
    tree->treeCollider = stand;

    GameObject* base = GameObject::Create("Base", go->transform());
    auto* stump = base->AddComponent<engine::BoxCollider>();
    stump->SetSize(Vector3(w * 2, 0.4f, w * 2));
    stump->SetCenter(Vector3(0, 0.2f, 0));
    stump->SetEnabled(false);
    tree->treeBaseCollider = stump;
    tree->NormalBase = AddBody(base->transform(), "NormalBase", PrimitiveType::Cylinder, Vector3(0, 0.2f, 0),
                               Vector3(w * 2.2f, 0.2f, w * 2.2f), Color(0.36f, 0.24f, 0.13f));
    tree->SnowBase = AddBody(base->transform(), "SnowBase", PrimitiveType::Cylinder, Vector3(0, 0.2f, 0),
                             Vector3(w * 2.2f, 0.2f, w * 2.2f), Color(0.92f, 0.94f, 0.97f));
    // The snowy base fills exactly the same space as the normal one, and the same goes for the two
    // stumps, so one of each pair must stay hidden. The tree starts without snow.
    tree->SnowBase->SetActive(false);
    // A thin disc from 0.40 to 0.44, lying right on top of the base, which ends at 0.4: the cut
    // face that a felled tree leaves behind.
    tree->NormalStump = AddBody(base->transform(), "NormalStump", PrimitiveType::Cylinder, Vector3(0, 0.42f, 0),
                                Vector3(w * 1.8f, 0.02f, w * 1.8f), Color(0.62f, 0.47f, 0.3f));
    tree->SnowStump = AddBody(base->transform(), "SnowStump", PrimitiveType::Cylinder, Vector3(0, 0.42f, 0),
                              Vector3(w * 1.8f, 0.02f, w * 1.8f), Color(0.95f, 0.96f, 0.98f));
    tree->SnowStump->SetActive(false);

    GameObject* trunk = GameObject::Create("TreeBody", go->transform());
    // Starts the trunk just above the stump's box, which ends at 0.4. If the two boxes overlapped,
    // physics would push them apart as soon as both were enabled.
    trunk->transform()->SetLocalPosition(Vector3(0, 0.45f, 0));
    // The rigidbody is on the trunk and not on the root, so the trunk and crown can fall while the
    // base and the standing trigger stay where they are. It is kinematic here, so gravity does not
    // pull on it until that is changed.
    auto* body = trunk->AddComponent<engine::Rigidbody>();
    body->SetMass(big ? 120.0f : 60.0f);
    body->SetIsKinematic(true);
    auto* trunkBox = trunk->AddComponent<engine::BoxCollider>();
    trunkBox->SetSize(Vector3(w * 2, h, w * 2));
    trunkBox->SetCenter(Vector3(0, h / 2, 0));
    trunkBox->SetEnabled(false);
    tree->treeBodyCollider = trunkBox;
    tree->treeBodyRb = body;
    // A cylinder primitive is two units high, so a scale of h / 4 centred at h / 4 fills the lower
    // half of the height: 0 to 4 for a big tree, measured from the trunk's object.
    AddBody(trunk->transform(), "Trunk", PrimitiveType::Cylinder, Vector3(0, h * 0.25f, 0), Vector3(w, h * 0.25f, w),
            Color(0.4f, 0.26f, 0.14f));
    AddBody(trunk->transform(), "Crown", PrimitiveType::Cone, Vector3(0, h * 0.6f, 0), Vector3(w * 5, h * 0.7f, w * 5), crown);
    // Comes last, once the bodies have been added; a part added below this line would not be there
    // when Collect runs.
    go->AddComponent<CullingObject>()->Collect();
    return go;
}

// The common base for the campfire's flames and the level-up burst. It leaves looping at the
// default, and the burst overrides that along with speed and angle. With these values a particle
// travels 1.6 * 0.8 = 1.28 units before it dies.
engine::ParticleSystem* FireParticles(Transform* parent, const char* name, const Color& color, float size, float rate) {
    auto* fire = Child<engine::ParticleSystem>(parent, name);
    fire->main.playOnAwake = false;
    fire->main.startLifetime = 0.8f;
    fire->main.startSpeed = 1.6f;
    fire->main.startSize = size;
    fire->main.startColor = color;
    fire->emission.rateOverTime = rate;
    fire->shape.angle = 12;
    fire->shape.radius = 0.3f;
    return fire;
}

// Builds the fire under a "Camp" object and fills in the pointers that CampfireScript works with.
// It also sets manager.campfire, which BuildWorld dereferences for the walls straight afterwards.
void BuildCampfire(Tarnwick::GameController& hub, MapManager& manager, Transform* root, const MapData& map) {
    GameObject* camp = GameObject::Create("Camp", root);
    camp->transform()->SetPosition(map.campfire);
    GameObject* fireObject = GameObject::Create("Campfire", camp->transform());
    fireObject->SetTag("Campfire");
    // Routes the zone's trigger contacts to the campfire's script.
    auto* body = fireObject->AddComponent<engine::Rigidbody>();
    // The body is there for contacts and must not move: kinematic and without gravity, it stays
    // where the map puts it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* fire = fireObject->AddComponent<CampfireScript>();
    manager.campfire = fire;
    fire->entityAudio = fireObject->AddComponent<EntityAudio>();
    // The sound of added wood sits in the take-damage slot, so code that plays that slot on the
    // campfire is heard as wood going onto the fire.
    fire->entityAudio->takeDamageAudioSource =
        AddEntitySound(*fire->entityAudio, fireObject->transform(), "FireAudio", Tarnwick::SoundType::addWood);
    fire->entityAudio->takeDamageAudio = {Tarnwick::SoundType::addWood};

    // Six models of growing size, from a factor of 1.0 up to 1 + 0.16 * 5 = 1.8. They are stored
    // in order of size and built inactive, so no model shows until one is activated.
    for (int i = 0; i < 6; ++i) {
        const float s = 1.0f + 0.16f * static_cast<float>(i);
        GameObject* model = GameObject::Create("CampfireModel_" + std::to_string(i), fireObject->transform());
        auto* script = model->AddComponent<CampfireModelScript>();
        AddBody(model->transform(), "Stones", PrimitiveType::Cylinder, Vector3(0, 0.1f, 0), Vector3(1.6f * s, 0.1f, 1.6f * s),
                Color(0.45f, 0.43f, 0.4f));
        // The outline takes its own object's renderer: the model has none, its logs do.
        GameObject* logs = AddBody(model->transform(), "Logs", PrimitiveType::Cone, Vector3(0, 0.5f * s, 0),
                                   Vector3(0.9f * s, 0.8f * s, 0.9f * s), Color(0.45f, 0.27f, 0.12f));
        script->outline = logs->AddComponent<Outline_mainOnly>();
        engine::ParticleSystem* flames = FireParticles(model->transform(), "Fire", Color(1.0f, 0.55f, 0.15f), 0.45f * s, 30);
        flames->transform()->SetLocalPosition(Vector3(0, 0.7f * s, 0));
        script->fireEffect = flames;
        // The growth with `s` went into the particle size and the position, not into this scale.
        // Storing the scale as built gives code that shrinks the flames a full size to return to.
        script->fireEffectSize = flames->transform()->localScale();
        model->SetActive(false);
        fire->campfireModel.emplace_back(script);
    }

    auto* fireLight = Child<engine::Light>(fireObject->transform(), "FireLight");
    fireLight->SetType(engine::LightType::Point);
    fireLight->SetColor(Color(1.0f, 0.6f, 0.25f));
    // Range and colour are set up now, but the light stays dark until something raises its
    // intensity.
    fireLight->SetIntensity(0);
    fireLight->SetRange(10);
    fireLight->transform()->SetLocalPosition(Vector3(0, 1.5f, 0));
    fire->campfireLightSource = fireLight;
    auto* fakeLight = Child<engine::Light>(fireObject->transform(), "FakeLight");
    fakeLight->SetType(engine::LightType::Spot);
    fakeLight->SetColor(Color(1.0f, 0.86f, 0.66f));
    // Dark until the first night: the clock's morning settles it, the night lights it.
    fakeLight->SetIntensity(0);
    fakeLight->SetRange(40);
    fakeLight->SetSpotAngle(90);
    fakeLight->SetInnerSpotAngle(70);
    // From 14 units up, a 90 degree cone lights a circle of radius 14 * tan(45) = 14 at the height
    // of the fire, at full strength within 14 * tan(35), about 9.8. The range of 40 is well beyond
    // the roughly 19.8 units to the circle's edge.
    fakeLight->transform()->SetLocalPosition(Vector3(0, 14, 0));
    fakeLight->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    fire->campfireFakeLight = fakeLight;

    GameObject* zone = GameObject::Create("CampfireZone", fireObject->transform());
    // The wolf's scare and stun read this sphere; bolts pass it (it takes no damage).
    zone->SetTag("Campfire");
    // An unknown layer name gives a negative number, which is no valid layer; the zone then keeps
    // the one it has.
    if (const int layer = engine::LayerMask::NameToLayer("Ignore Raycast"); layer >= 0) zone->SetLayer(layer);
    // With a collider radius of 1 the scale is the zone's radius in world units, so changing the
    // transform alone resizes the zone. This holds as long as the parents stay unscaled.
    zone->transform()->SetLocalScale(Vector3(map.zoneScale, map.zoneScale, map.zoneScale));
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(1);
    sphere->SetIsTrigger(true);
    fire->campfireZone = zone;

    GameObject* holder = GameObject::Create("SpawnPointsHolder", fireObject->transform());
    for (std::size_t i = 0; i < map.spawnSpots.size(); ++i) {
        GameObject* spot = GameObject::Create("SpawnPoint_" + std::to_string(i), holder->transform());
        spot->transform()->SetPosition(map.campfire + map.spawnSpots[i]);
        fire->spawnSpots.emplace_back(spot);
    }
    // Guarantees at least one spot, so code that picks from the list need not cope with an empty
    // one. The player's spawn is used as it stands, without adding the campfire's position.
    if (fire->spawnSpots.empty()) {
        GameObject* spot = GameObject::Create("SpawnPoint_0", holder->transform());
        spot->transform()->SetPosition(map.playerSpawn);
        fire->spawnSpots.emplace_back(spot);
    }

    engine::ParticleSystem* burst = FireParticles(fireObject->transform(), "LevelUpEffect", Color(1.0f, 0.85f, 0.3f), 0.3f, 120);
    // Turns the looping kind of fire into a single burst: 120 a second for one second, thrown up
    // to 5 * 0.8 = 4 units, with the last particles gone after 1.8 seconds.
    burst->main.loop = false;
    burst->main.duration = 1.0f;
    burst->main.startSpeed = 5;
    burst->shape.angle = 40;
    fire->levelup_Effect = burst;

    auto* obstacle = Child<engine::NavMeshObstacle>(fireObject->transform(), "Obstacle");
    obstacle->SetShape(engine::NavMeshObstacle::Shape::Capsule);
    obstacle->SetSize(Vector3(3, 2, 3));
    obstacle->SetCenter(Vector3(0, 1, 0));
    obstacle->SetCarving(true);
    // Disabled, the obstacle cuts nothing out of the navigation mesh; once enabled it carves a
    // patch 3 units across around the fire.
    obstacle->SetEnabled(false);
    fire->obstacle = obstacle;

    // The bar above the fire, on a world-space canvas turned to the camera (a canvas unit is a
    // centimetre); faded in while the player is in the zone.
    GameObject* barObject = GameObject::Create("CampfireProgressBar", fireObject->transform());
    Stretch(barObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 90});
    barObject->transform()->SetLocalPosition(Vector3(0, 3.4f, 0));
    // At a hundredth of the scale, the 240 by 90 canvas measures 2.4 by 0.9 units in the world.
    barObject->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    auto* barCanvas = barObject->AddComponent<engine::Canvas>();
    barCanvas->SetRenderMode(engine::RenderMode::WorldSpace);
    barCanvas->SetFacesCamera(true);
    auto* bar = barObject->AddComponent<CampfireProgressBar>();
    bar->currentCanvas = barObject->AddComponent<engine::CanvasGroup>();
    bar->currentCanvas->SetAlpha(0);
    // Adds a centred white label whose position counts from the middle of the canvas. Labels take
    // no raycasts, so they do not catch pointer hits. The text is returned so that the caller can
    // store it or set it.
    auto barText = [&](const char* name, Vector2 pos, Vector2 size, int fontSize) {
        auto* text = Child<engine::Text>(barObject->transform(), name);
        Stretch(text->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
        text->SetFontSize(fontSize);
        text->SetColor(Color::white());
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        return text;
    };
    bar->campfireCurrentLevel_Text = barText("CampfireCurrentLevel_Text", {0, 26}, {200, 36}, 28);
    GameObject* bg = GameObject::Create("CampfireProgressBarBG", barObject->transform());
    Stretch(bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 34}, {0, -16});
    bg->AddComponent<engine::Image>()->SetColor(Color(0.08f, 0.06f, 0.05f, 0.85f));
    auto* fill = Child<engine::Image>(bg->transform(), "CampfireProgressBar");
    // Stretched over the whole background and made 6 smaller both ways, the fill is 214 by 28 and
    // leaves a border of 3 all round.
    Stretch(fill->gameObject(), {0, 0}, {1, 1}, {-6, -6});
    fill->SetColor(Color(1.0f, 0.55f, 0.12f));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    // "fuel / needed" over the fill.
    bar->campfireCurrentExp_Text = barText("CampfireCurrentExp_Text", {-34, -16}, {60, 30}, 22);
    barText("Slash", {0, -16}, {20, 30}, 22)->SetText("/");
    bar->campfireRequiredExpForNextLevel_Text = barText("CampfireNextLevelRequiredExp_Text", {34, -16}, {60, 30}, 22);
    bar->campfireProgressBar = fill;
    fire->progressBar = bar;
    (void)hub;
}

// Builds the rings of walls that enclose the camp and gives the campfire the script that holds
// them. Renderers are listed by level in wallsToDisappear, so a whole level can be removed
// together.
void BuildWalls(CampfireScript& fire, Transform* root, const MapData& map) {
    GameObject* holder = GameObject::Create("MapWalls", root);
    auto* walls = holder->AddComponent<MapWallScript>();
    fire.mapWallScript = walls;
    // A group is made for each level even when no ring uses it, or the child indexes of later
    // levels would slip. A ring whose level is outside 1 to 6 is not built.
    for (int level = 1; level <= 6; ++level) {
        // Child level - 1 holds that level's walls.
        GameObject* group = GameObject::Create("Walls_Level_" + std::to_string(level), holder->transform());
        auto& list = walls->wallsToDisappear[level];
        for (const auto& ring : map.walls) {
            if (ring.level != level) continue;
            const float step = 2.0f * engine::Mathf::PI / static_cast<float>(ring.segments);
            // The chord between neighbouring corners plus 6 percent, so that the ends overlap and
            // leave no gap. A ring of radius 20 with 12 segments has a step of 30 degrees: 2 * 20
            // * sin(15) is about 10.35, and the wall becomes about 10.97 wide.
            const float width = 2.0f * ring.radius * std::sin(step / 2) * 1.06f;
            for (int k = 0; k < ring.segments; ++k) {
                const float a = step * static_cast<float>(k);
                GameObject* wall = GameObject::Create("Wall", group->transform());
                wall->transform()->SetPosition(map.campfire + Vector3(ring.radius * std::cos(a), 1.5f, ring.radius * std::sin(a)));
                // Local x along the ring, local z towards the camp.
                wall->transform()->SetRotation(engine::Quaternion::Euler(0, -(a * engine::Mathf::Rad2Deg + 90.0f), 0));
                wall->transform()->SetLocalScale(Vector3(width, 3, 0.6f));
                wall->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Primitive(PrimitiveType::Cube));
                auto* renderer = wall->AddComponent<engine::MeshRenderer>();
                // One material per wall, so fading or tinting a wall does not touch its
                // neighbours.
                auto material = std::make_shared<engine::Material>();
                material->SetColor("_Color", Color(0.52f, 0.5f, 0.56f, 1));
                renderer->SetSharedMaterial(std::move(material));
                wall->AddComponent<engine::BoxCollider>();
                // Carves the mesh until the wall fades out, or the bots would walk through it.
                auto* carve = wall->AddComponent<engine::NavMeshObstacle>();
                carve->SetShape(engine::NavMeshObstacle::Shape::Box);
                // A unit box is enough, because the wall's own scale stretches it to the size of
                // the wall.
                carve->SetSize(Vector3(1, 1, 1));
                carve->SetCarving(true);
                list.emplace_back(renderer);
                // In front of the wall, on the camp's side; it goes with its wall.
                GameObject* detector = GameObject::Create("WallDetector", wall->transform());
                auto* box = detector->AddComponent<engine::BoxCollider>();
                box->SetIsTrigger(true);
                // Dividing by 0.6 cancels the wall's z scale. In world units the box is 2.5 deep
                // with its centre 2 from the wall's, so it covers 0.75 to 3.25 on the camp's side.
                // If the wall's thickness changes, both divisors must change with it.
                box->SetSize(Vector3(1, 1, 2.5f / 0.6f));
                box->SetCenter(Vector3(0, 0, 2.0f / 0.6f));
                detector->AddComponent<MapWallPlayerDetectorScript>();
                wall->AddComponent<CullingObject>()->Collect();
            }
        }
    }
}

// Builds one chunk per campfire level and files its trees and bushes twice: in the chunk itself,
// and in the per-level lists of the hub's list managers when those exist.
void BuildChunks(Tarnwick::GameController& hub, MapManager& manager, Transform* root, const MapData& map) {
    GameObject* envObject = GameObject::Create("Environment", root);
    auto* env = envObject->AddComponent<EnvironmentManager>();
    auto* bushes = envObject->AddComponent<BushManager>();
    env->bushManager = bushes;
    manager.environment = env;
    auto* gm = Tarnwick::GameManager::Instance();
    TreeListManager* treeLists = hub._treeListManager.get();
    BushListManager* bushLists = hub._bushListManager.get();
    // These stay null when a list manager is missing, and the loops below test the entry before
    // adding to it.
    TreeListManager::List* treeLevels[7] = {};
    BushListManager::List* bushLevels[7] = {};
    if (treeLists) {
        // The levels are separate fields, so their addresses go into an array to be picked by
        // chunk index. The order here has to follow the level numbers.
        TreeListManager::List* l[7] = {&treeLists->Lv_0, &treeLists->Lv_1, &treeLists->Lv_2, &treeLists->Lv_3,
                                       &treeLists->Lv_4, &treeLists->Lv_5, &treeLists->Lv_6};
        std::copy(l, l + 7, treeLevels);
    }
    if (bushLists) {
        BushListManager::List* l[7] = {&bushLists->Lv_0, &bushLists->Lv_1, &bushLists->Lv_2, &bushLists->Lv_3,
                                       &bushLists->Lv_4, &bushLists->Lv_5, &bushLists->Lv_6};
        std::copy(l, l + 7, bushLevels);
    }

    // The index doubles as the campfire level, so the order of chunks in the map data decides
    // which level they belong to. Stopping at 7 keeps the arrays in bounds; chunks beyond that are
    // not built.
    for (std::size_t i = 0; i < map.chunks.size() && i < 7; ++i) {
        const MapData::Chunk& data = map.chunks[i];
        auto* chunk = Child<ChunkManager>(envObject->transform(), ("Chunk_" + std::to_string(i)).c_str());
        chunk->gameobjectRadius = data.radius;
        env->chunkManagers.emplace_back(chunk);
        const auto level = static_cast<LevelCampfire>(i);
        for (const auto& placed : data.trees) {
            // The pool is looked up by enum value but filled in the order of EnumEntries. The two
            // match as long as the values run from 0 without gaps.
            const auto index = static_cast<std::size_t>(placed.type);
            const engine::Prefab* templ = gm && index < gm->objectPool.Trees.size() ? gm->objectPool.Trees[index] : nullptr;
            GameObject* go = templ ? engine::Instantiate(templ, chunk->transform()) : nullptr;
            auto* tree = go ? go->GetComponent<TreeScript>() : nullptr;
            // This one test covers the whole chain above: no game manager, a type beyond the pool,
            // an empty slot, or a copy without a TreeScript.
            if (!tree) {
                engine::EngineLog::Errorf("{}: no template for the tree {}", MapData::kPath, ToString(placed.type));
                continue;
            }
            go->transform()->SetPosition(map.campfire + placed.position);
            tree->_LvCampFire = level;
            chunk->trees.emplace_back(tree);
            if (treeLevels[i]) treeLevels[i]->emplace_back(tree);
        }
        for (const auto& placed : data.bushes) {
            GameObject* go = GameObject::Create("Bush_" + ToString(placed.food), chunk->transform());
            go->transform()->SetPosition(map.campfire + placed.position);
            auto* bush = go->AddComponent<BushScript>();
            bush->foodToSpawn = placed.food;
            bush->_LvCampFire = level;
            AddBody(go->transform(), "Leaves", PrimitiveType::Sphere, Vector3(0, 0.7f, 0), Vector3(1.8f, 1.4f, 1.8f),
                    Color(0.18f, 0.5f, 0.2f));
            // Spreads the fruit points evenly on a circle just outside the leaves: three points
            // lie at 0, 120 and 240 degrees. With zero points the loop is not entered, so the
            // division by the count never happens.
            for (int p = 0; p < placed.points; ++p) {
                const float a = 2.0f * engine::Mathf::PI * static_cast<float>(p) / static_cast<float>(placed.points);
                GameObject* point = GameObject::Create("FruitSpawnPoint_" + std::to_string(p), go->transform());
                point->transform()->SetLocalPosition(Vector3(0.75f * std::cos(a), 1.2f, 0.75f * std::sin(a)));
                point->AddComponent<BushFruitSpawnPoint>();
            }
            // Has to follow the loop, since points made later would not exist yet when the bush
            // gathers them.
            bush->CollectSpawnPoints();
            go->AddComponent<CullingObject>()->Collect();
            chunk->bushes.emplace_back(bush);
            if (bushLevels[i]) bushLevels[i]->emplace_back(bush);
        }
    }
    if (map.chunks.size() != 7) engine::EngineLog::Errorf("{}: {} chunks, one per campfire level 0 to 6 expected",
                                                          MapData::kPath, map.chunks.size());
}
}  // namespace

// Clears the pool first, so building the world again does not append a second set. The factory
// lambda holds its own copy of the type and does not depend on the loop variable.
void AuthorTreeTemplates(ObjectPool& pool) {
    pool.Trees.clear();
    for (const auto& e : EnumEntries<TreeType>()) {
        const TreeType type = e.value;
        pool.Trees.push_back(Once("Tree_" + std::string(e.name), [type] { return BuildTree(type); }));
    }
}

void BuildWorld(Tarnwick::GameController& hub, const MapData& map) {
    // Must come before BuildChunks. Without a game manager the pool is not filled, and the trees
    // end up as logged errors instead of objects.
    if (auto* gm = Tarnwick::GameManager::Instance()) AuthorTreeTemplates(gm->objectPool);
    hub.frustumCullingManager = hub.gameObject()->AddComponent<OptFrustumCullingManager>();

    GameObject* root = GameObject::Create("Map");
    auto* manager = root->AddComponent<MapManager>();

    GameObject* ground = GameObject::Create("Ground", root->transform());
    ground->SetLayer(kGroundLayer);
    auto* groundBox = ground->AddComponent<engine::BoxCollider>();
    // One unit thick and centred at y -0.5, the box has its top at y 0, the height of the walkable
    // ground. The visible plane is raised by 0.5 to the same level; a plane primitive is 10 units
    // wide, so a ground of 200 needs a scale of 20.
    groundBox->SetSize(Vector3(map.groundSize, 1, map.groundSize));
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    manager->mapGround = groundBox;
    AddBody(ground->transform(), "GroundBody", PrimitiveType::Plane, Vector3(0, 0.5f, 0),
            Vector3(map.groundSize / 10, 1, map.groundSize / 10), Color(0.28f, 0.55f, 0.24f));

    BuildCampfire(hub, *manager, root->transform(), map);
    BuildWalls(*manager->campfire, root->transform(), map);

    BuildBench(hub, root->transform(), map);
    BuildChristmasSpot(root->transform(), map);

    BuildChunks(hub, *manager, root->transform(), map);

    auto* respawner = Child<ItemRespawner>(root->transform(), "ItemRespawner");
    manager->itemRespawner = respawner;
    for (const auto& placed : map.items) {
        // Item templates are found by name, so they have to be registered before the world is
        // built.
        const engine::Prefab* templ = engine::Resources::LoadPrefab("Item_" + ToString(placed.id));
        GameObject* go = templ ? engine::Instantiate(templ, respawner->transform()) : nullptr;
        if (!go) {
            engine::EngineLog::Errorf("{}: no template for the placed item {}", MapData::kPath, ToString(placed.id));
            continue;
        }
        // Half a unit above its mark, so the item does not start out sunk into the ground.
        go->transform()->SetPosition(map.campfire + placed.position + Vector3(0, 0.5f, 0));
    }
    // Food, fuel and trading goods come back when taken; the others do not.
    respawner->AttachItems();
    // No arrangements are authored on this map, and the start-up shows none.
    manager->itemSetSpawner = Child<ItemSetSpawner>(root->transform(), "ItemSetSpawner");
    // Set last, so the hub does not point to this map while the steps above are still building it.
    hub._mapManager = manager;
}

}  // namespace content
