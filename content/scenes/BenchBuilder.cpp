/*
 * Assembles the crafting bench and the optional Christmas spot out of primitive shapes, at
 * positions read from the map data. In both, a root object carries the behaviour script and a
 * kinematic body, and a child object holds the trigger box around it. The finished parts are
 * handed to the script through its fields. The bench is also published on the GameController,
 * while the Christmas spot is reachable just through the scene.
 */
#include "content/scenes/BenchBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/scenes/MapData.h"
#include "content/scenes/Visuals.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Others/Outline.h"
#include "game/world/CraftBench/Craft_Bench.h"
#include "game/world/NoelEvent/NoelEventManager.h"
#include "game/world/NoelEvent/PresentNoel.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace {
// Each level adds to the table: legs and top, a vice, a shelf, a saw blade, a lamp.
GameObject* LevelModel(Transform* bench, int level) {
    // Each call builds a complete table, including the parts of the lower levels, so one model is
    // enough to show a level and the five are not meant to be stacked.
    GameObject* model = GameObject::Create("Level_" + std::to_string(level), bench);
    Transform* m = model->transform();
    // The wood shifts from brown towards grey: from level 1 to 5 red falls from 0.51 to 0.35 and
    // blue rises from 0.21 to 0.33.
    const Color wood = Color(0.55f - 0.04f * level, 0.36f, 0.18f + 0.03f * level);
    const float width = 1.6f + 0.15f * level;
    AddBody(m, "Top", PrimitiveType::Cube, Vector3(0, 0.85f, 0), Vector3(width, 0.12f, 0.9f), wood);
    // The legs stand 0.1 in from the ends and follow the width: 0.775 from the middle at level 1,
    // where the table is 1.75 wide. They reach up to 0.8 and the top starts at 0.79, so no gap
    // shows.
    for (int side : {-1, 1})
        AddBody(m, "Leg", PrimitiveType::Cube, Vector3(side * (width / 2 - 0.1f), 0.4f, 0), Vector3(0.12f, 0.8f, 0.8f),
                Color(wood.r * 0.8f, wood.g * 0.8f, wood.b * 0.8f));
    const Color metal(0.55f, 0.58f, 0.62f);
    if (level >= 2) AddBody(m, "Vice", PrimitiveType::Cube, Vector3(width / 2 - 0.25f, 1.0f, 0.2f), Vector3(0.3f, 0.2f, 0.25f), metal);
    if (level >= 3) AddBody(m, "Shelf", PrimitiveType::Cube, Vector3(0, 1.5f, -0.35f), Vector3(width, 0.08f, 0.3f), wood);
    if (level >= 4)
        AddBody(m, "Saw", PrimitiveType::Cylinder, Vector3(-width / 2 + 0.35f, 1.05f, 0), Vector3(0.5f, 0.03f, 0.5f), metal);
    if (level >= 5) AddBody(m, "Lamp", PrimitiveType::Sphere, Vector3(0, 1.8f, -0.35f), Vector3(0.25f, 0.25f, 0.25f),
                            Color(1.0f, 0.85f, 0.35f));
    return model;
}
}  // namespace

// Requires the hub and the map object; whatever uses hub.craftBench has to run after this.
void BuildBench(Tarnwick::GameController& hub, Transform* map, const MapData& data) {
    GameObject* go = GameObject::Create("CraftBench", map);
    go->transform()->SetPosition(data.craftBench);
    auto* bench = go->AddComponent<Craft_Bench>();
    hub.craftBench = bench;
    // Filled in level order, so the model of level n is at index n - 1.
    for (int level = 1; level <= 5; ++level) bench->levelObjects.emplace_back(LevelModel(go->transform(), level));
    GameObject* extract = GameObject::Create("ExtractPoint", go->transform());
    extract->transform()->SetLocalPosition(Vector3(0, 1.2f, 0));
    bench->extractPoint = extract->transform();
    // On the ground in front, clear of the table.
    GameObject* product = GameObject::Create("ProductPoint", go->transform());
    product->transform()->SetLocalPosition(Vector3(0, 0.3f, 1.8f));
    bench->productPoint = product->transform();
    // The trigger reaches the bench through its body.
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    GameObject* zone = GameObject::Create("Trigger", go->transform());
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // With its centre at 1 and a height of 2 the box stands on the ground instead of reaching
    // below it. Its front face is at z = 1.75, just short of the product point at 1.8.
    box->SetCenter(Vector3(0, 1, 0));
    box->SetSize(Vector3(4.5f, 2, 3.5f));
    box->SetIsTrigger(true);
    auto* outline = go->AddComponent<Outline>();
    outline->OutlineWidth = 10;
    // The outline starts switched off; the bench gets it through _outline to turn it on when
    // needed.
    outline->SetEnabled(false);
    bench->_outline = outline;
}

// A map without a Christmas position gets nothing at all, so other code must not count on a
// NoelEventManager being there.
void BuildChristmasSpot(Transform* map, const MapData& data) {
    if (!data.christmas) return;
    GameObject* go = GameObject::Create("NoelEvent", map);
    go->transform()->SetPosition(*data.christmas);
    auto* manager = go->AddComponent<NoelEventManager>();
    // As with the bench, the trigger sits on a child and reaches the manager through this body.
    // Kinematic keeps the spot from falling or being pushed.
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);

    GameObject* tree = GameObject::Create("Christmas_tree", go->transform());
    AddBody(tree->transform(), "Trunk", PrimitiveType::Cylinder, Vector3(0, 0.5f, 0), Vector3(0.4f, 0.5f, 0.4f),
            Color(0.4f, 0.25f, 0.12f));
    for (int i = 0; i < 3; ++i) {
        // The three tiers are 2.6, 1.9 and 1.2 wide. Their centres are 0.9 apart, the same as
        // their height, so they stack without gaps.
        const float s = 2.6f - 0.7f * i;
        AddBody(tree->transform(), "Crown", PrimitiveType::Cube, Vector3(0, 1.4f + 0.9f * i, 0), Vector3(s, 0.9f, s),
                Color(0.1f, 0.45f + 0.08f * i, 0.2f));
    }
    AddBody(tree->transform(), "Star", PrimitiveType::Sphere, Vector3(0, 4.3f, 0), Vector3(0.4f, 0.4f, 0.4f),
            Color(1, 0.85f, 0.2f));
    manager->Christmas_tree = tree;

    GameObject* decoration = GameObject::Create("MapFull", go->transform());
    const Color balls[] = {Color(0.9f, 0.15f, 0.15f), Color(0.95f, 0.8f, 0.2f), Color(0.3f, 0.5f, 0.95f)};
    for (int i = 0; i < 6; ++i) {
        // 1.047 is about a sixth of a full turn in radians, which spreads the six balls evenly on
        // a circle of radius 3.2. With three colours in rotation, opposite balls match.
        const float angle = static_cast<float>(i) * 1.047f;
        AddBody(decoration->transform(), "Ball", PrimitiveType::Sphere,
                Vector3(3.2f * std::cos(angle), 0.3f, 3.2f * std::sin(angle)), Vector3(0.5f, 0.5f, 0.5f), balls[i % 3]);
    }
    manager->MapFull = decoration;

    GameObject* zone = GameObject::Create("TradingTrigger", go->transform());
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetCenter(Vector3(0, 1, 0));
    box->SetSize(Vector3(4, 2, 4));
    box->SetIsTrigger(true);
    // Unlike the bench's trigger this one starts disabled, so nothing can enter it until it is
    // enabled through the manager's col.
    box->SetEnabled(false);
    manager->col = box;

    GameObject* present = GameObject::Create("Present", go->transform());
    present->transform()->SetLocalPosition(Vector3(2.2f, 0, -1.5f));
    AddBody(present->transform(), "Box", PrimitiveType::Cube, Vector3(0, 0.3f, 0), Vector3(0.6f, 0.6f, 0.6f),
            Color(0.85f, 0.1f, 0.2f));
    AddBody(present->transform(), "Ribbon", PrimitiveType::Cube, Vector3(0, 0.62f, 0), Vector3(0.64f, 0.06f, 0.15f),
            Color(1, 0.85f, 0.2f));
    auto* animator = present->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    // The controller declares a single bool, so that code setting "isOpen" finds a parameter to
    // write to. No states or clips are added here.
    controller->parameters = {{"isOpen", engine::AnimatorControllerParameterType::Bool}};
    animator->SetRuntimeAnimatorController(controller);
    present->AddComponent<PresentNoel>()->anim = animator;
    manager->Present = present;

    // As a child of the present the label moves and hides with it. Its text is left unset here and
    // is reached through present_Text.
    GameObject* label = GameObject::Create("present_Text", present->transform());
    label->transform()->SetLocalPosition(Vector3(0, 1.3f, 0));
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(0.6f);
    manager->present_Text = text;
}

}  // namespace content
