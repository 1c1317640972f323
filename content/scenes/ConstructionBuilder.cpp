/*
 * Builds the game's constructions in code instead of loading them from assets. BuildConstructions
 * is the entry: it fills the object pool with prefab builders, hangs the placement ghosts on the
 * player, then raises the map's buildings from JSON. The templates and the ghosts take their sizes
 * from the same Footprint table, so a ghost covers the ground that the placed construction will
 * take. The templates set their colliders, layers and navigation obstacles by kind: solid ones
 * block and carve, those that act on passers-by carry a trigger on the effect layer. BuildWalls
 * stands apart as a shared helper, used here for the buildings and elsewhere for the children's
 * camps.
 */
#include "content/scenes/ConstructionBuilder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes/PhysicsLayers.h"
#include "content/scenes/Visuals.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/TextFile.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Configs/ObjectPool.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/ContructionID.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Outline.h"
#include "game/player/Construction/FakeContruction.h"
#include "game/player/Construction/PlayerContruction.h"
#include "game/player/Item/UI/ContructionSlot.h"
#include "game/player/Item/UI/InventorySlot.h"
#include "game/player/Item/UI/WeaponSlot.h"
#include "game/world/Constructions/AmmoCrate.h"
#include "game/world/Constructions/BearTrap.h"
#include "game/world/Constructions/Bed.h"
#include "game/world/Constructions/BoostPad.h"
#include "game/world/Constructions/ConstructionManager.h"
#include "game/world/Constructions/DoorScript.h"
#include "game/world/Constructions/FarmPlot.h"
#include "game/world/Constructions/OilRig.h"
#include "game/world/Constructions/PigCage.h"
#include "game/world/Constructions/SunDial.h"
#include "game/world/Constructions/Torch.h"
#include "tools/Optimize/CullingObject.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Prefab;
using engine::Transform;
using engine::Vector3;

// A layer index, not a mask; BuildGhosts shifts it into a bit before handing it to the placement.
constexpr int kGroundLayer = 3;
// One radius for the torch's trigger, its carved obstacle and its glow disc, so that what is seen
// on the ground matches what the torch acts on.
constexpr float kTorchZone = 3.0f;

// Looks the name up first and registers only on a miss, so building the scene again reuses the
// prefab. A name that is already registered keeps its first builder, and the one passed in is
// dropped.
const Prefab* Once(const std::string& name, Prefab::Builder builder) {
    if (const Prefab* p = engine::Resources::LoadPrefab(name)) return p;
    return engine::Resources::RegisterPrefab(name, std::move(builder));
}

// The footprint of each construction, in ContructionID order: width, height, depth.
const Vector3& Footprint(ContructionID c) {
    // Indexed by the enum's value without a range check, so a new ContructionID needs a row at the
    // same place. None has no row and must not be passed. The array is static, which keeps the
    // returned reference valid after the call.
    static const Vector3 sizes[] = {
        {1.2f, 0.5f, 2.1f}, {1.2f, 0.5f, 2.1f}, {1.3f, 0.6f, 2.2f}, {1.4f, 0.6f, 2.3f}, {1.5f, 0.7f, 2.4f},  // beds
        {0.8f, 1.1f, 0.8f},  // sun dial
        {2.4f, 0.3f, 1.8f},  // farm plot
        {0.9f, 0.15f, 0.9f},  // bear trap
        {0.3f, 1.8f, 0.3f},  // torch
        {2.6f, 1.2f, 2.6f},  // pig cage
        {1.6f, 0.1f, 1.6f},  // boost pad
        {1.1f, 0.8f, 0.8f},  // ammunition crate
        {1.2f, 2.2f, 1.2f},  // oil drill
    };
    return sizes[static_cast<int>(c)];
}

// Carving box over the body, so creatures path around it.
void Carve(GameObject* go, const Vector3& center, const Vector3& size) {
    auto* o = go->AddComponent<engine::NavMeshObstacle>();
    o->SetCenter(center);
    o->SetSize(size);
    o->SetCarving(true);
}

engine::BoxCollider* Box(GameObject* go, const Vector3& center, const Vector3& size, bool trigger) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// The solid body of a construction whose own object carries an effect trigger: it stays on the
// default layer, where the ghosts, the survivor's mover and the strike's ground ray meet it.
void Solid(Transform* parent, const Vector3& center, const Vector3& size) {
    Box(GameObject::Create("Solid", parent), center, size, false);
}

// The turn of 90 degrees about X lays the upright sprite flat. Callers pass a height slightly
// above the body's top, so that the ring is not buried in it. Each call makes a new "Arc" material
// instead of sharing one between rings.
engine::SpriteRenderer* Ring(Transform* parent, float size, float height) {
    GameObject* ring = GameObject::Create("Ring", parent);
    ring->transform()->SetLocalPosition({0, height, 0});
    ring->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* sprite = ring->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("ring_progress");
    sprite->SetSize({size, size});
    sprite->SetColor(Color(1.0f, 0.85f, 0.25f, 0.9f));
    sprite->SetSharedMaterial(std::make_shared<engine::Material>("Arc"));
    return sprite;
}

// Adds the script of a construction and gives it its product id, by way of the global id. The
// ghosts derive their productID through the same two conversions, so ghost and placed construction
// agree on the item.
template <class T>
T* Kind(GameObject* go, ContructionID c) {
    T* kind = go->AddComponent<T>();
    kind->craftItemId = IdConverter::ToProductID(IdConverter::ToGlobalID(c));
    return kind;
}

// The root's origin lies on the ground in the middle of the footprint, and the parts are placed
// relative to it. The root starts on the default layer; the kinds whose root carries an effect
// trigger move it to the effect layer in their own case.
GameObject* BuildConstruction(ContructionID c) {
    const std::string name(ToString(c));
    GameObject* go = GameObject::Create(name);
    go->SetLayer(0);
    Transform* t = go->transform();
    const Vector3 size = Footprint(c);
    // Half the height up, so that a centred box rests on y = 0: a torch 1.8 high has its middle at
    // 0.9.
    const Vector3 mid(0, size.y / 2, 0);
    // No body: placed constructions stand still, and static colliders cost nothing while they do
    // (a kinematic body stays awake and pairs with every trigger it lies in, every step). The
    // creatures' and the survivor's own bodies meet the traps and zones.
    switch (c) {
        // The five beds differ in id and footprint only. The blanket is centred on the frame's
        // top, so half of its 0.12 shows above the wood. On Bed_1 it is 1.26 long and runs from z
        // = -0.83 to 0.43, which leaves the +z end bare.
        case ContructionID::Bed_1: case ContructionID::Bed_2: case ContructionID::Bed_3:
        case ContructionID::Bed_4: case ContructionID::Bed_5: {
            Kind<Bed>(go, c);
            AddBody(t, "Frame", PrimitiveType::Cube, mid, size, Color(0.55f, 0.36f, 0.2f));
            AddBody(t, "Blanket", PrimitiveType::Cube, {0, size.y, -0.2f}, {size.x * 0.9f, 0.12f, size.z * 0.6f},
                    Color(0.3f, 0.45f, 0.8f));
            Box(go, mid, size, false);
            Carve(go, mid, size);
            break;
        }
        case ContructionID::Sun_Dial: {
            Kind<SunDial>(go, c);
            // A cylinder takes half the height as its y scale where a cube takes the full one, as
            // for a cylinder mesh two units tall. The pillar is thinner than the dial, but the
            // collider and the carving below use the full footprint.
            AddBody(t, "Pillar", PrimitiveType::Cylinder, mid, {0.5f, size.y / 2, 0.5f}, Color(0.7f, 0.7f, 0.65f));
            AddBody(t, "Face", PrimitiveType::Cylinder, {0, size.y, 0}, {size.x, 0.05f, size.z}, Color(0.85f, 0.8f, 0.6f));
            Box(go, mid, size, false);
            Carve(go, mid, size);
            break;
        }
        case ContructionID::Farm_Plot: {
            auto* plot = Kind<FarmPlot>(go, c);
            // The first child holds the beds.
            GameObject* beds = GameObject::Create("Beds", t);
            // Two rows of three points on top of the soil: the column is i % 3 and the row changes
            // at 3. Point 4 gets x = -0.8 + 0.8 * 1 = 0 and z = 0.45. The holder is created ahead
            // of the soil to stay the first child.
            for (int i = 0; i < 6; ++i) {
                GameObject* point = GameObject::Create("Bed" + std::to_string(i), beds->transform());
                point->transform()->SetLocalPosition({-0.8f + 0.8f * static_cast<float>(i % 3), size.y, i < 3 ? -0.45f : 0.45f});
            }
            AddBody(t, "Soil", PrimitiveType::Cube, mid, size, Color(0.35f, 0.22f, 0.12f));
            Box(go, mid, size, false);
            Carve(go, mid, size);
            // Comes after the loop, because the six points must be in the hierarchy before the
            // plot looks for them.
            plot->FillSpawnPoints();
            break;
        }
        case ContructionID::Bear_Trap: {
            // The jaws are only 0.15 high, but the trigger reaches from the ground up to 0.8, so a
            // body moving just above the metal still overlaps it.
            go->SetLayer(kConstructionEffectLayer);
            Kind<BearTrap>(go, c);
            AddBody(t, "Jaws", PrimitiveType::Cylinder, mid, {size.x, size.y / 2, size.z}, Color(0.45f, 0.45f, 0.5f));
            // Stepped on: a trigger only, no obstacle.
            Box(go, {0, 0.4f, 0}, {size.x, 0.8f, size.z}, true);
            break;
        }
        case ContructionID::Torch: {
            go->SetLayer(kConstructionEffectLayer);
            auto* torch = Kind<Torch>(go, c);
            AddBody(t, "Pole", PrimitiveType::Cylinder, mid, {size.x, size.y / 2, size.z}, Color(0.4f, 0.26f, 0.12f));
            GameObject* flame = GameObject::Create("Flame", t);
            flame->transform()->SetLocalPosition({0, size.y + 0.1f, 0});
            auto* particles = flame->AddComponent<engine::ParticleSystem>();
            // Lit by the torch, not by being taken from the pool.
            particles->main.playOnAwake = false;
            particles->main.startLifetime = 0.6f;
            particles->main.startSpeed = 0.8f;
            particles->main.startSize = 0.15f;
            particles->main.maxParticles = 16;
            // With a lifetime of 0.6 seconds, 12 particles a second keep about 7 alive, well under
            // the cap of 16.
            particles->emission.rateOverTime = 12;
            AddBody(flame->transform(), "Fire", PrimitiveType::Sphere, Vector3::zero(), {0.35f, 0.45f, 0.35f},
                    Color(1.0f, 0.55f, 0.1f));
            torch->fire = particles;
            // Read from the holder, not from the Fire sphere below it, so scaling the flame back
            // to this size also restores its child.
            torch->fireOGSize = flame->transform()->localScale();
            // The torch scales the holder to 17: the disc under it is flat and as wide as the zone,
            // or the glow grows into a column around the camera.
            GameObject* glow = GameObject::Create("Glow", t);
            glow->transform()->SetLocalPosition({0, 0.02f, 0});
            glow->transform()->SetLocalScale(Vector3::zero());
            // Chosen so that the holder's full scale gives the zone's diameter: 3 * 2 / 17 is
            // about 0.353, and 0.353 * 17 is 6 again. The holder itself starts at scale zero, so
            // no glow shows before the torch grows it.
            const float across = kTorchZone * 2 / Torch::kGlowScale;
            AddBody(glow->transform(), "Disc", PrimitiveType::Cylinder, Vector3::zero(), {across, 0.001f, across},
                    Color(1.0f, 0.75f, 0.3f, 0.25f));
            torch->fakeLight = glow;
            auto* zone = go->AddComponent<engine::SphereCollider>();
            zone->SetRadius(kTorchZone);
            // Raised by 1, so the sphere's cut with the ground is a circle of about 2.83, a little
            // less than the radius of 3.
            zone->SetCenter({0, 1, 0});
            zone->SetIsTrigger(true);
            auto* obstacle = go->AddComponent<engine::NavMeshObstacle>();
            obstacle->SetShape(engine::NavMeshObstacle::Shape::Capsule);
            obstacle->SetCenter({0, 1, 0});
            obstacle->SetSize({kTorchZone * 2, 2, kTorchZone * 2});
            obstacle->SetCarving(true);
            // Carves nothing until it is enabled. The torch holds the reference, so the area that
            // walkers avoid can be switched apart from the trigger zone. The pole keeps its own
            // solid box either way.
            obstacle->SetEnabled(false);
            torch->obstacle = obstacle;
            Solid(t, mid, size);
            break;
        }
        // The root gets no collider and no obstacle of its own, since a box over the whole
        // footprint would fill the pen. The width serves both directions, so the footprint row
        // must keep width and depth equal.
        case ContructionID::Pig_Cage: {
            auto* cage = Kind<PigCage>(go, c);
            GameObject* point = GameObject::Create("SpawnPoint", t);
            point->transform()->SetLocalPosition({0, 0.1f, 0});
            cage->spawnPoint = point;
            // Walls carve, the pen stays open to the pig.
            const float h = size.y, w = size.x, wall = 0.12f;
            struct Side {
                Vector3 at, scale;
            };
            // The walls are centred on the footprint's edges, so half of their 0.12 lies outside:
            // with a width of 2.6 the outer faces are at 1.36 from the middle.
            for (const Side& s : {Side{{0, h / 2, w / 2}, {w, h, wall}}, Side{{0, h / 2, -w / 2}, {w, h, wall}},
                                  Side{{w / 2, h / 2, 0}, {wall, h, w}}, Side{{-w / 2, h / 2, 0}, {wall, h, w}}}) {
                GameObject* side = AddBody(t, "Wall", PrimitiveType::Cube, s.at, s.scale, Color(0.5f, 0.34f, 0.18f));
                auto* box = side->AddComponent<engine::BoxCollider>();
                (void)box;
                // A unit box is enough here, because the obstacle sits on the wall's own object
                // and grows with its scale.
                Carve(side, Vector3::zero(), Vector3::one());
            }
            break;
        }
        case ContructionID::Boost_Pad: {
            go->SetLayer(kConstructionEffectLayer);
            auto* pad = Kind<BoostPad>(go, c);
            AddBody(t, "Plate", PrimitiveType::Cube, mid, size, Color(0.2f, 0.6f, 0.9f));
            // The ring is 1.44 wide and lies 0.02 above the plate. The trigger that follows is 1.0
            // high, much taller than the plate of 0.1, to catch whoever stands on it.
            pad->activateBuffProgress = Ring(t, size.x * 0.9f, size.y + 0.02f);
            Box(go, {0, 0.5f, 0}, {size.x, 1.0f, size.z}, true);
            break;
        }
        case ContructionID::Ammo_Crate: {
            go->SetLayer(kConstructionEffectLayer);
            auto* crate = Kind<AmmoCrate>(go, c);
            GameObject* model = AddBody(t, "Crate", PrimitiveType::Cube, mid, size, Color(0.35f, 0.45f, 0.25f));
            auto* outline = model->AddComponent<Outline>();
            outline->OutlineWidth = 6;
            crate->modelOutline = outline;
            Solid(t, mid, size);
            // The reach zone goes 1.25 past the crate on each side, 3.6 by 3.3 in all. Only the
            // crate itself is solid and carved, so walkers can cross the zone.
            Box(go, mid, {size.x + 2.5f, 2.0f, size.z + 2.5f}, true);
            Carve(go, mid, size);
            break;
        }
        case ContructionID::Oil_Drill: {
            auto* rig = Kind<OilRig>(go, c);
            GameObject* point = GameObject::Create("SpawnPoint", t);
            // The front face is at z = 0.6, so the point lands at 1.2, outside the solid box;
            // anything put there does not start inside the rig.
            point->transform()->SetLocalPosition({0, 0.3f, size.z / 2 + 0.6f});
            rig->spawnPoint = point;
            AddBody(t, "Derrick", PrimitiveType::Cube, mid, size, Color(0.25f, 0.25f, 0.28f));
            rig->oilProgressImage = Ring(t, 1.0f, size.y + 0.05f);
            Box(go, mid, size, false);
            Carve(go, mid, size);
            break;
        }
        case ContructionID::None: break;
    }
    return go;
}

// ---------------------------------------------------------------- slots

engine::Image* SlotImage(GameObject* parent, const char* name, const Vector3& rect, const Color& color) {
    GameObject* go = GameObject::Create(name, parent->transform());
    // The rect packs three values: x and y are the width and height, z is the vertical offset from
    // the parent's centre. {20, 20, -34} is thus a 20 by 20 icon shifted by -34.
    Stretch(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {rect.x, rect.y}, {0, rect.z});
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    // The button sits on the slot's frame. Icons that took the pointer would cover it and swallow
    // the tap.
    image->SetRaycastTarget(false);
    return image;
}

// Both anchor corners are the same point, so the label keeps its 80 by 24 whatever the parent's
// size. Like the icons, it lets taps through to the frame.
engine::Text* SlotText(GameObject* parent, const char* name, const engine::Vector2& anchor, const engine::Vector2& at,
                       int size, engine::TextAnchor align) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Stretch(go, anchor, anchor, {80, 24}, at);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(align);
    text->SetColor(Color::white());
    text->SetRaycastTarget(false);
    return text;
}

constexpr float kSlot = 96;

// Hands back the frame and, through `mark`, the highlight that the caller must store in its slot.
// The highlight is 8 larger than the frame, which leaves a rim of 4 around it. It is the first
// sibling, so icons and texts added later come after it in order. It is left active here.
GameObject* SlotFrame(const char* name, GameObject*& mark) {
    GameObject* go = GameObject::Create(name);
    Stretch(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {kSlot, kSlot});
    go->AddComponent<engine::Image>()->SetColor(Color(0.08f, 0.08f, 0.1f, 0.8f));
    mark = SlotImage(go, "Selected", {kSlot + 8, kSlot + 8, 0}, Color(1, 0.85f, 0.2f, 1))->gameObject();
    mark->transform()->SetAsFirstSibling();
    return go;
}

// Works for any slot type that has SelectedItem(). The listener holds a Ref and tests it on each
// click, so a click that arrives after the slot is gone does nothing.
template <class S>
void Tap(GameObject* go, S* slot) {
    engine::Ref<S> ref(slot);
    go->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->SelectedItem();
    });
}

GameObject* BuildInventorySlot() {
    GameObject* mark = nullptr;
    GameObject* go = SlotFrame("InventorySlot", mark);
    auto* slot = go->AddComponent<Tarnwick::InventorySlot>();
    slot->Selected = mark;
    slot->itemImg = SlotImage(go, "Icon", {kSlot - 24, kSlot - 24, 0}, Color::white());
    slot->itemNumber = SlotText(go, "Number", {1, 0}, {-44, 14}, 18, engine::TextAnchor::MiddleRight);
    Tap(go, slot);
    return go;
}

// The attribute icon and the energy icon take the same rect, so showing both at once would overlap
// them. Both are created active.
GameObject* BuildWeaponSlot() {
    GameObject* mark = nullptr;
    GameObject* go = SlotFrame("WeaponSlot", mark);
    auto* slot = go->AddComponent<Tarnwick::WeaponSlot>();
    slot->Selected = mark;
    slot->itemImg = SlotImage(go, "Icon", {kSlot - 30, kSlot - 30, 6}, Color::white());
    slot->iconAtt = SlotImage(go, "AttIcon", {20, 20, -34}, Color(1, 0.6f, 0.3f));
    slot->ItemAttribute = SlotText(go, "Attribute", {0.5f, 0}, {14, 12}, 16, engine::TextAnchor::MiddleLeft);
    // The energy text is a child of its icon, and the bullet text of its own below, so hiding an
    // icon hides its number too. The attribute text hangs on the frame and has to be hidden
    // separately.
    GameObject* energy = SlotImage(go, "EnergyIcon", {20, 20, -34}, Color(0.4f, 0.9f, 1))->gameObject();
    slot->EnergyIcon = energy;
    slot->CurrEnergy = SlotText(energy, "Energy", {0.5f, 0.5f}, {40, 0}, 14, engine::TextAnchor::MiddleLeft);
    GameObject* bullets = SlotImage(go, "BulletIcon", {16, 16, 34}, Color(0.9f, 0.8f, 0.3f))->gameObject();
    slot->BulletIcon = bullets;
    slot->bulletCount = SlotText(bullets, "Bullets", {0.5f, 0.5f}, {40, 0}, 14, engine::TextAnchor::MiddleLeft);
    Tap(go, slot);
    return go;
}

// Laid out like the inventory slot, but the script names its fields differently, so the two
// builders cannot share the wiring.
GameObject* BuildContructionSlot() {
    GameObject* mark = nullptr;
    GameObject* go = SlotFrame("ContructionSlot", mark);
    auto* slot = go->AddComponent<Tarnwick::ContructionSlot>();
    slot->select = mark;
    slot->icon = SlotImage(go, "Icon", {kSlot - 24, kSlot - 24, 0}, Color::white());
    slot->number = SlotText(go, "Number", {1, 0}, {-44, 14}, 18, engine::TextAnchor::MiddleRight);
    Tap(go, slot);
    return go;
}

// ---------------------------------------------------------------- ghosts

void BuildGhosts(Tarnwick::GameController& hub) {
    // Both references are needed: the placement receives the materials, the mask and the ghosts,
    // and the player carries them. If either is missing, the function logs and leaves before it
    // has changed anything.
    PlayerContruction* placement = hub._contruction.get();
    auto* player = hub._pThirdPersonController.get();
    if (!placement || !player) {
        engine::EngineLog::Error("[Constructions] no placement or no player: no ghosts");
        return;
    }
    placement->green = std::make_shared<engine::Material>();
    placement->green->SetColor(Color(0.2f, 0.95f, 0.3f, 0.45f));
    placement->green->SetRenderQueue(3000);
    placement->red = std::make_shared<engine::Material>();
    placement->red->SetColor(Color(1.0f, 0.2f, 0.15f, 0.45f));
    placement->red->SetRenderQueue(3000);
    // A bit mask: layer 3 becomes 1 << 3 = 8.
    placement->groundLayer = 1 << kGroundLayer;
    GameObject* tablet = GameObject::Create("Tablet", player->transform());
    // As a child of the player the tablet moves and turns with them, which keeps the ghosts 2.6
    // ahead without any code per frame.
    tablet->transform()->SetLocalPosition({0, 0, 2.6f});
    placement->Tablet = tablet;
    // None serves as the end of the real ids, so it must stay last in the enum. The ghosts are
    // appended in id order and the list is not cleared here, so position equals id only if the
    // list starts out empty.
    for (int i = 0; i < static_cast<int>(ContructionID::None); ++i) {
        const auto c = static_cast<ContructionID>(i);
        const Vector3 size = Footprint(c);
        GameObject* ghost = GameObject::Create(std::string("Fake_") + std::string(ToString(c)), tablet->transform());
        auto* fake = ghost->AddComponent<FakeContruction>();
        fake->productID = IdConverter::ToProductID(IdConverter::ToGlobalID(c));
        fake->playerContruction = placement;
        GameObject* body = AddBody(ghost->transform(), "Body", PrimitiveType::Cube, {0, size.y / 2, 0}, size, Color::white());
        auto* renderer = body->GetComponent<engine::MeshRenderer>();
        // All ghosts share this one material object, so a change to its colour would show on each
        // of them; turning a single ghost red means swapping its material.
        renderer->SetSharedMaterial(placement->green);
        fake->meshRenderer = renderer;
        // Its own body: a trigger without one never meets the static trees.
        ghost->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // The lift of 0.05 keeps a bed 0.5 high off the ground: its box runs from 0.05 to 0.55.
        // Flat kinds are thickened to 0.3, so the boost pad's box runs from -0.05 to 0.25.
        Box(ghost, {0, size.y / 2 + 0.05f, 0}, {size.x, std::max(size.y, 0.3f), size.z}, true);
        ghost->SetActive(false);
        placement->contructions.emplace_back(fake);
    }
    // The landing puff is made at the first put-down: a particle system standing idle in the scene
    // costs allocations on walking frames.
}

// ---------------------------------------------------------------- buildings

struct Building {
    std::string name;
    // The map gives x and z only; y is set to 0 on loading.
    Vector3 position;
    float yaw = 0;
    int dayToAppear = 0;
    bool door = false;
    // Implies `door`: a key door has both flags set, a plain one only `door`.
    bool keyDoor = false;
    // Read from the map's "placeholder" key. It has an effect only together with a dayToAppear
    // above 0.
    bool ruin = false;
};

std::vector<Building> LoadBuildings() {
    std::vector<Building> out;
    std::string error;
    const auto path = engine::Paths::ContentDir() / "data/map/ForestMap.json";
    // All or nothing: an exception from any entry rejects the whole list, not just that building.
    // A file without "buildings" is no error and gives an empty list. The caller gets an empty
    // list in both cases, but only the failure is logged.
    auto parsed = engine::ParseTextFile(path, error, [](const std::string& text, std::string& err) -> std::optional<std::vector<Building>> {
        try {
            const auto j = nlohmann::json::parse(text);
            std::vector<Building> list;
            if (!j.contains("buildings")) return list;
            for (const auto& b : j.at("buildings")) {
                Building e;
                e.name = b.at("name").get<std::string>();
                // at() makes name, x and z mandatory, since a missing key throws. The fields read
                // with value() fall back to their defaults.
                e.position = {b.at("x").get<float>(), 0, b.at("z").get<float>()};
                e.yaw = b.value("yaw", 0.0f);
                e.dayToAppear = b.value("dayToAppear", 0);
                const std::string door = b.value("door", std::string());
                // A misspelt door stops the load with the building's name in the message, instead
                // of quietly giving a house without a door. The catch below turns the throw into
                // the error text.
                if (door != "" && door != "plain" && door != "key") throw std::runtime_error(e.name + ": door is plain or key");
                e.door = !door.empty();
                e.keyDoor = door == "key";
                e.ruin = b.value("placeholder", false);
                list.push_back(e);
            }
            return list;
        } catch (const std::exception& ex) {
            err = std::string("buildings: ") + ex.what();
            return std::nullopt;
        }
    });
    if (!parsed) {
        engine::EngineLog::Error(error);
        return out;
    }
    return *parsed;
}

void BuildBuilding(Transform* parent, const Building& b) {
    // The root stays active and carries position and yaw. House and rubble are siblings under it,
    // so one can be shown while the other is off.
    GameObject* root = GameObject::Create(b.name, parent);
    root->transform()->SetPosition(b.position);
    root->transform()->SetRotation(engine::Quaternion::Euler(0, b.yaw, 0));
    GameObject* house = GameObject::Create("House", root->transform());
    auto* appear = house->AddComponent<ConstructionDelayedAppearance>();
    appear->dayToAppear = b.dayToAppear;
    Transform* h = house->transform();
    const Color wood(0.45f, 0.3f, 0.17f);
    const float w = 6, d = 5, ht = 3;
    // An empty optional means no door at all, while one holding false means a door without a lock.
    // The last argument is false, so the walls of buildings get colliders but no carving.
    BuildWalls(h, {w, ht, d}, 0.25f, b.door ? std::optional<bool>(b.keyDoor) : std::nullopt, 1.4f, wood, false);
    AddBody(h, "Roof", PrimitiveType::Cube, {0, ht + 0.15f, 0}, {w + 0.4f, 0.3f, d + 0.4f}, Color(0.3f, 0.18f, 0.1f));
    if (b.dayToAppear > 0 && !b.name.empty() && b.ruin) {
        GameObject* ruin = GameObject::Create("Ruin", root->transform());
        AddBody(ruin->transform(), "Rubble", PrimitiveType::Cube, {0, 0.3f, 0}, {w * 0.8f, 0.6f, d * 0.8f},
                Color(0.4f, 0.38f, 0.35f));
        appear->fakeObject = ruin;
        // Until its day the tower stands as rubble only.
        house->SetActive(false);
    }
    // Called once the walls and the roof exist, since parts added later would be missed. The
    // culling object on the root comes last for the same reason, when house and rubble are both
    // below it.
    appear->CollectColliders();
    // A building is a still prop like the trees: drawn only when near and in view.
    root->AddComponent<CullingObject>()->Collect();
}

// The manager is created even when the list is empty. It collects only after the loop, when the
// buildings are its children.
void BuildBuildings(Tarnwick::GameController& hub) {
    (void)hub;
    const auto buildings = LoadBuildings();
    GameObject* go = GameObject::Create("ConstructionManager");
    auto* manager = go->AddComponent<ConstructionManager>();
    for (const Building& b : buildings) BuildBuilding(go->transform(), b);
    manager->CollectConstructions();
}

}  // namespace

DoorScript* BuildWalls(Transform* parent, const Vector3& size, float thickness, std::optional<bool> doorNeedsKey,
                       float doorWidth, const Color& color, bool carve) {
    const float w = size.x, ht = size.y, d = size.z, t = thickness;
    // The obstacle is measured in the wall's scaled space: it spans -1.0 to 0.5 of the wall's
    // height around its centre. For a wall 3.6 high that is from 1.8 below the ground up to its
    // top.
    auto wall = [&](const char* name, const Vector3& at, const Vector3& scale) {
        GameObject* go = AddBody(parent, name, PrimitiveType::Cube, at, scale, color);
        go->AddComponent<engine::BoxCollider>();
        // Down past the ground, so that the ground's cells are cut for sure.
        if (carve) Carve(go, {0, -0.25f, 0}, {1, 1.5f, 1});
    };
    wall("Wall", {0, ht / 2, d / 2}, {w, ht, t});
    wall("Wall", {-w / 2, ht / 2, 0}, {t, ht, d});
    wall("Wall", {w / 2, ht / 2, 0}, {t, ht, d});
    // Tests whether the optional is empty, not the bool inside: false still goes on to build a
    // door, an unlocked one.
    if (!doorNeedsKey) {
        wall("Wall", {0, ht / 2, -d / 2}, {w, ht, t});
        return nullptr;
    }
    // The door must be narrower than the wall, or the side pieces get no width. With w = 6 and a
    // door of 1.4, each side is 2.3 wide and centred at 1.85, covering 0.7 to 3. The leaf is at
    // most 2.2 high; a wall no higher than that gets no lintel.
    const float z = -d / 2, side = (w - doorWidth) / 2, leafHeight = std::min(2.2f, ht);
    wall("Wall", {-(doorWidth + side) / 2, ht / 2, z}, {side, ht, t});
    wall("Wall", {(doorWidth + side) / 2, ht / 2, z}, {side, ht, t});
    // Over the leaf, so that a jump does not clear the door.
    if (ht > leafHeight) wall("Lintel", {0, (ht + leafHeight) / 2, z}, {doorWidth, ht - leafHeight, t});
    GameObject* hinge = GameObject::Create("Door", parent);
    // The pivot is at the edge of the opening and the leaf is shifted by half its width, so
    // turning this object swings the leaf like a real door instead of spinning it about its
    // middle.
    hinge->transform()->SetLocalPosition({-doorWidth / 2, 0, z});
    hinge->SetTag("Door");
    auto* door = hinge->AddComponent<DoorScript>();
    door->NeedKey = *doorNeedsKey;
    door->openDoorAngle = {0, -100, 0};
    const Vector3 leafCenter(doorWidth / 2, leafHeight / 2, 0);
    AddBody(hinge->transform(), "Leaf", PrimitiveType::Cube, leafCenter, {doorWidth, leafHeight, 0.1f},
            door->NeedKey ? Color(0.55f, 0.2f, 0.15f) : Color(0.6f, 0.45f, 0.25f));
    // The collider is 0.3 thick against the leaf's 0.1. It sits on the hinge, so it swings along
    // with the leaf.
    door->doorCollider = Box(hinge, leafCenter, {doorWidth, leafHeight, 0.3f}, false);
    // The shut leaf closes the way for walkers too; swung open it stands aside.
    if (carve) Carve(hinge, {doorWidth / 2, 0, 0}, {doorWidth, leafHeight * 2, 0.3f});
    // Parented beside the hinge, not under it, so the portal stays in the opening when the leaf
    // turns. It starts closed to match the shut leaf.
    GameObject* portal = GameObject::Create("Portal", parent);
    door->doorOcclusionPortal = portal->AddComponent<engine::OcclusionPortal>();
    door->doorOcclusionPortal->SetOpen(false);
    // Kept until the collider and the portal are both assigned to the door.
    door->AutoSetPortalValues();
    return door;
}

// Clears the list first, so a second run does not double the entries, and fills it in enum order
// so that an id can serve as index. The builders capture `c` by value, because a registered
// builder can outlive the loop step that made it.
void AuthorConstructionTemplates(ObjectPool& pool) {
    pool.contruction.clear();
    for (int i = 0; i < static_cast<int>(ContructionID::None); ++i) {
        const auto c = static_cast<ContructionID>(i);
        pool.contruction.push_back(Once("Contruction_" + std::string(ToString(c)), [c] { return BuildConstruction(c); }));
    }
    pool.inventorySlot = Once("Slot_Inventory", [] { return BuildInventorySlot(); });
    pool.weaponSlot = Once("Slot_Weapon", [] { return BuildWeaponSlot(); });
    pool.contructionSlot = Once("Slot_Contruction", [] { return BuildContructionSlot(); });
}

// Without a GameManager the templates are skipped silently, while ghosts and buildings are still
// made.
void BuildConstructions(Tarnwick::GameController& hub) {
    if (auto* gm = Tarnwick::GameManager::Instance()) AuthorConstructionTemplates(gm->objectPool);
    BuildGhosts(hub);
    BuildBuildings(hub);
}

}  // namespace content
