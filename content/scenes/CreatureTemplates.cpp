/*
 * Builds the creatures' side of the game scene in code: one template per creature kind for the
 * object pool, then the navigation mesh, guard zones, snow areas and boss safe zone.
 * BuildCreatures drives it all: it fills the pool, loads the map file, sets which layers meet and
 * then places the parts in the scene. Each template is assembled from a row of the Kinds table,
 * whose style decides the attack events, receivers and sensors it gets. The table's order matters,
 * because the pool is indexed by EnemyID.
 */
#include "content/scenes/CreatureTemplates.h"
#include "content/scenes/TemplateOnce.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/CreatureEventsBuilder.h"
#include "content/scenes/CreatureMapData.h"
#include "content/scenes/MapData.h"
#include "content/scenes/PhysicsLayers.h"
#include "content/scenes/Visuals.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Configs/ObjectPool.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Outline.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/Boss/Santa.h"
#include "game/creatures/Enemy/BowEnemyAction.h"
#include "game/creatures/Enemy/CampFireTakeDamge.h"
#include "game/creatures/Enemy/EBolt.h"
#include "game/creatures/Enemy/EnemyAttackRange.h"
#include "game/creatures/Enemy/EnemySight.h"
#include "game/creatures/Enemy/EnemyTakeDamage.h"
#include "game/creatures/Enemy/Kinds/AlphaWolf.h"
#include "game/creatures/Enemy/Kinds/Alien.h"
#include "game/creatures/Enemy/Kinds/ArticFox.h"
#include "game/creatures/Enemy/Kinds/Bear.h"
#include "game/creatures/Enemy/Kinds/CrossBowCultist.h"
#include "game/creatures/Enemy/Kinds/Elite.h"
#include "game/creatures/Enemy/Kinds/Juggernaut.h"
#include "game/creatures/Enemy/Kinds/King.h"
#include "game/creatures/Enemy/Kinds/Mamoth.h"
#include "game/creatures/Enemy/Kinds/Pig.h"
#include "game/creatures/Enemy/Kinds/PolarBear.h"
#include "game/creatures/Enemy/Kinds/Rabit.h"
#include "game/creatures/Enemy/Kinds/SpearCultist.h"
#include "game/creatures/Enemy/Kinds/Wolf.h"
#include "game/creatures/Enemy/MapBoundary.h"
#include "game/creatures/Enemy/MelleEnemyAction.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/GuardZone/GuardZoneManager.h"
#include "game/creatures/GuardZone/GuardZoneSensor.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Prefab;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// The style picks the clip events in Controller and the matching parts in BuildCreature; the two
// must agree, or the events reach a model without the receiver for them.
enum class Style { Harmless, Melee, Crossbow, Laser, Boss };

// One row of the creature table. The add function attaches the concrete component and returns it
// as an Enemy, so BuildCreature can fill in the shared fields without knowing the type.
struct Kind {
    EnemyID id;
    const char* name;
    Style style;
    float size;  // body height scale
    Color color;
    std::function<Enemy*(GameObject*)> add;
};

// Wraps AddComponent for a concrete type, so that types can be stored in a table of values.
template <class T>
std::function<Enemy*(GameObject*)> Add() {
    return [](GameObject* go) -> Enemy* { return go->AddComponent<T>(); };
}

// In EnemyID order.
const std::vector<Kind>& Kinds() {
    // Built once and kept for the whole run, so references to its rows stay valid. A new kind goes
    // at the position of its EnemyID, since AuthorCreatureTemplates copies this order into the
    // pool and looks up TheWolf and Santa by index.
    static const std::vector<Kind> kinds = {
        {EnemyID::Chicken, "Rabit", Style::Harmless, 0.5f, Color(0.95f, 0.93f, 0.85f), Add<Rabit>()},
        {EnemyID::Pig, "Pig", Style::Harmless, 0.7f, Color(0.95f, 0.65f, 0.7f), Add<Pig>()},
        {EnemyID::Wolf, "Wolf", Style::Melee, 0.9f, Color(0.45f, 0.45f, 0.5f), Add<Wolf>()},
        {EnemyID::Alpha_Wolf, "AlphaWolf", Style::Melee, 1.1f, Color(0.25f, 0.25f, 0.3f), Add<AlphaWolf>()},
        {EnemyID::Bear, "Bear", Style::Melee, 1.4f, Color(0.4f, 0.26f, 0.15f), Add<Bear>()},
        {EnemyID::Spear_Cultist, "SpearCultist", Style::Melee, 1.0f, Color(0.5f, 0.1f, 0.12f), Add<SpearCultist>()},
        {EnemyID::Crossbow_Cultist, "CrossBowCultist", Style::Crossbow, 1.0f, Color(0.55f, 0.15f, 0.3f),
         Add<CrossBowCultist>()},
        {EnemyID::Giant_Cultist, "Juggernaut", Style::Melee, 1.8f, Color(0.35f, 0.05f, 0.08f), Add<Juggernaut>()},
        {EnemyID::TheWolf, "TheWolf", Style::Boss, 2.6f, Color(0.12f, 0.12f, 0.16f), Add<Boss_>()},
        {EnemyID::The_King, "King", Style::Melee, 1.5f, Color(0.7f, 0.55f, 0.1f), Add<King>()},
        {EnemyID::Elite_Alien, "Elite", Style::Melee, 1.3f, Color(0.3f, 0.75f, 0.35f), Add<Elite>()},
        {EnemyID::Alien, "Alien", Style::Laser, 1.0f, Color(0.45f, 0.9f, 0.5f), Add<Alien>()},
        {EnemyID::Mamoth, "Mamoth", Style::Melee, 2.2f, Color(0.5f, 0.35f, 0.25f), Add<Mamoth>()},
        {EnemyID::PolarBear, "PolarBear", Style::Melee, 1.4f, Color(0.92f, 0.92f, 0.95f), Add<PolarBear>()},
        {EnemyID::Artic_Fox, "ArticFox", Style::Melee, 0.7f, Color(0.85f, 0.88f, 0.95f), Add<ArticFox>()},
        {EnemyID::Santa, "Santa", Style::Boss, 2.2f, Color(0.8f, 0.1f, 0.1f), Add<Santa_>()},
    };
    return kinds;
}


// The attack clip's events as the melee and bow receivers expect them.
std::shared_ptr<const engine::RuntimeAnimatorController> Controller(Style style) {
    using engine::AnimatorConditionMode;
    using engine::AnimatorControllerParameterType;
    // Each call makes a new controller, so what is added for one creature's style doesn't touch
    // another's.
    auto c = std::make_shared<engine::RuntimeAnimatorController>();
    c->name = "Creature";
    c->parameters = {{"Moving", AnimatorControllerParameterType::Bool},
                     {"Atk", AnimatorControllerParameterType::Bool},
                     {"IsDeath", AnimatorControllerParameterType::Bool}};
    engine::AnimationClip attack{"attack", 1.0f, false, {}};
    // Ranged styles fire once, at the middle of the one-second clip. Melee and boss styles get a
    // window instead, from 0.4 to 0.85, between OnAttack and OffAttack. Harmless creatures keep an
    // attack state without events.
    if (style == Style::Crossbow || style == Style::Laser)
        attack.events = {{0.5f, "Shoot"}, {0.9f, "EndAttack"}};
    else if (style != Style::Harmless)
        attack.events = {{0.4f, "OnAttack"}, {0.85f, "OffAttack"}};
    // The transitions below address these states by position: 0 Idle, 1 Move, 2 Attack, 3 Death.
    // Insert new states at the end, as the boss branch does.
    c->states = {{"Idle", {"idle", 1.0f, true}}, {"Move", {"move", 0.8f, true}}, {"Attack", attack},
                 {"Death", {"death", 1.0f, false}}};
    c->states[0].transitions = {{"Attack", {{AnimatorConditionMode::If, "Atk"}}},
                                {"Move", {{AnimatorConditionMode::If, "Moving"}}}};
    c->states[1].transitions = {{"Attack", {{AnimatorConditionMode::If, "Atk"}}},
                                {"Idle", {{AnimatorConditionMode::IfNot, "Moving"}}}};
    // The way out of Attack has an exit time and no condition, so a swing runs out even if Atk is
    // cleared midway. If Atk is still set then, Idle leads straight back into Attack.
    engine::AnimatorStateTransition back{"Idle"};
    back.hasExitTime = true;
    c->states[2].transitions = {back};
    // Death doesn't end by itself: the creature returns to Idle once IsDeath is cleared.
    c->states[3].transitions = {{"Idle", {{AnimatorConditionMode::IfNot, "IsDeath"}}}};
    c->anyStateTransitions = {{"Death", {{AnimatorConditionMode::If, "IsDeath"}}}};
    // Bosses can be stunned from any state and stay so until Stun is cleared. Blend_Move_ID is
    // only declared here; no transition in this controller reads it.
    if (style == Style::Boss) {
        c->parameters.push_back({"Stun", AnimatorControllerParameterType::Bool});
        c->parameters.push_back({"Blend_Move_ID", AnimatorControllerParameterType::Float});
        c->states.push_back({"Stun", {"stun", 1.0f, true}});
        // Relies on Stun having just been pushed as the last state.
        c->states.back().transitions = {{"Idle", {{AnimatorConditionMode::IfNot, "Stun"}}}};
        c->anyStateTransitions.push_back({"Stun", {{AnimatorConditionMode::If, "Stun"}}});
    }
    return c;
}

// A trigger with a kinematic body of its own, so the creature's own body never hears its contacts.
template <class C>
C* SensorChild(Transform* parent, const char* name, int layer) {
    // The collider is returned rather than the object, so callers can size it and reach the object
    // through gameObject() to add the component that listens.
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    C* c = go->AddComponent<C>();
    c->SetIsTrigger(true);
    return c;
}

// Assembles one creature from its table row. The Enemy component comes first, because the parts
// made afterwards are written into its fields or point back to it. Physics, agent and sensors sit
// on or under the root, while the visible body and the animator sit under Model.
GameObject* BuildCreature(const Kind& k) {
    const bool boss = k.style == Style::Boss;
    // Every measure below derives from these two. A Bear of size 1.4 is 2.24 high with a radius of
    // 0.63.
    const float h = 1.6f * k.size, r = 0.45f * k.size;
    GameObject* go = GameObject::Create(k.name);
    go->SetTag(boss ? "Boss" : "Enemy");
    go->SetLayer(kCreatureLayer);
    Enemy* e = k.add(go);
    e->enemyID = e->otherID = k.id;
    e->isBoss = boss;
    auto* body = go->AddComponent<engine::Rigidbody>();
    // The navigation agent moves the creature, so the body must not be pushed by forces or fall.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(r);
    capsule->SetHeight(h);
    // Raised by half its height, so the creature's origin is at its feet.
    capsule->SetCenter(Vector3(0, h * 0.5f, 0));

    // The balance row may be missing, for instance when there is no GameManager yet. Then a reach
    // of 2 and a speed of 3 stand in, and the template is still complete.
    const RawEnemy* row = nullptr;
    if (auto* gm = Tarnwick::GameManager::Instance()) row = gm->GetEnemyData(k.id);
    const float range = row ? row->AtkRange : 2.0f;
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(r);
    agent->SetHeight(h);
    agent->SetSpeed(row ? row->MoveSpd : 3.0f);
    // Read back after SetSpeed, so the order matters. At three times the speed, a creature is at
    // full pace after about a third of a second.
    agent->SetAcceleration(agent->speed() * 3);
    agent->SetAngularSpeed(360);
    // Fighters stop short of their reach, so the chase ends in the attack.
    agent->SetStoppingDistance(k.style == Style::Harmless ? 0.3f : range * 0.6f);
    e->_agent = agent;
    auto* outline = go->AddComponent<Outline>();
    outline->OutlineWidth = 10;
    e->_outline = outline;

    GameObject* model = GameObject::Create("Model", go->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(Controller(k.style));
    e->animator = animator;
    // Ordinary creatures of size 1.2 and up get a blocky torso, such as Bear at 1.4; AlphaWolf at
    // 1.1 is still a capsule. Bosses are capsules at any size.
    AddBody(model->transform(), "Torso", boss || k.size < 1.2f ? PrimitiveType::Capsule : PrimitiveType::Cube,
            Vector3(0, h * 0.5f, 0), Vector3(r * 2, h * 0.5f, r * 2), k.color);
    AddBody(model->transform(), "Head", PrimitiveType::Sphere, Vector3(0, h * 0.9f, r * 0.9f),
            Vector3(r * 1.1f, r * 1.1f, r * 1.1f), k.color * 0.85f);
    // The eyes mark the front, which is +z. The head's centre is at 0.9 r and half its width is
    // 0.55 r, so 1.45 r puts them on its front.
    AddBody(model->transform(), "Eyes", PrimitiveType::Cube, Vector3(0, h * 0.95f, r * 1.45f),
            Vector3(r * 0.8f, r * 0.15f, r * 0.1f), boss ? Color(1, 0.85f, 0.1f) : Color(0.05f, 0.05f, 0.05f));

    if (k.style == Style::Melee || k.style == Style::Boss) {
        auto* weapon = SensorChild<engine::BoxCollider>(model->transform(), "Weapon", kCreatureLayer);
        // The box starts at the body's surface and extends forward by the reach. With r 0.45 and a
        // range of 2 it covers z from 0.45 to 2.45; a reach under 1 is treated as 1.
        weapon->SetSize(Vector3(r * 2, h * 0.6f, std::max(range, 1.0f)));
        weapon->SetCenter(Vector3(0, h * 0.5f, r + std::max(range, 1.0f) * 0.5f));
        // Off from the start, so that merely touching a creature is no blow. The receiver on the
        // model gets this collider for the OnAttack and OffAttack window.
        weapon->SetEnabled(false);
        auto* hit = weapon->gameObject()->AddComponent<EnemyTakeDamage>();
        hit->enemy = e;
        hit->col = weapon;
        // Placed on the model beside the Animator whose clip raises the events.
        auto* action = model->AddComponent<MelleEnemyAction>();
        action->weapon = weapon;
        action->enemy = e;
    } else if (k.style != Style::Harmless) {
        // Crossbow and laser creatures share this receiver, since their clips raise the same Shoot
        // and EndAttack events.
        model->AddComponent<BowEnemyAction>()->_bowEnemyBehaviour = e;
    }
    // Harmless creatures get neither sensor, so their atkRange is not set here and code reading it
    // has to allow for that.
    if (k.style != Style::Harmless) {
        auto* sight = SensorChild<engine::SphereCollider>(go->transform(), "Sight", kCreatureSenseLayer);
        // Sight reaches at least 10 and at least 4 beyond the attack range: a range of 2 gives 10,
        // a range of 8 gives 12. So a target is seen before it can be hit.
        sight->SetRadius(std::max(10.0f, range + 4));
        sight->gameObject()->AddComponent<EnemySight>()->enemy = e;
        auto* reach = SensorChild<engine::SphereCollider>(go->transform(), "AtkRange", kCreatureSenseLayer);
        reach->SetRadius(range);
        auto* atk = reach->gameObject()->AddComponent<EnemyAttackRange>();
        atk->enemy = e;
        atk->range = reach;
        e->atkRange = atk;
    }

    // Two flat sprites above the head. The fill is slightly smaller than the back, which leaves a
    // dark rim of 0.02 at the ends and 0.03 above and below. The parent starts hidden, and the
    // enemy holds both it and the fill.
    GameObject* bar = GameObject::Create("HPBar", go->transform());
    bar->transform()->SetLocalPosition(Vector3(0, h + 0.5f, 0));
    auto* back = GameObject::Create("Back", bar->transform())->AddComponent<engine::SpriteRenderer>();
    back->SetSize(engine::Vector2(2.6f, 0.3f));
    back->SetColor(Color(0.1f, 0.1f, 0.1f));
    auto* fill = GameObject::Create("Fill", bar->transform())->AddComponent<engine::SpriteRenderer>();
    fill->SetSize(engine::Vector2(2.56f, 0.24f));
    fill->SetColor(Color(0.85f, 0.12f, 0.1f));
    bar->SetActive(false);
    e->HPBar = fill;
    e->HPBarParent = bar;

    GameObject* tick = GameObject::Create("Tick", go->transform());
    // The negative height turns the cone upside down, so that it points at the creature.
    AddBody(tick->transform(), "Marker", PrimitiveType::Cone, Vector3(0, h + 1.3f, 0), Vector3(0.4f, -0.5f, 0.4f),
            Color(1, 0.85f, 0.1f));
    tick->SetActive(false);
    e->Tick = tick;

    // Bosses get no stun particles, so their stunEffect is not set here; their controller has a
    // Stun state instead.
    if (!boss) {
        GameObject* stun = GameObject::Create("StunEffect", go->transform());
        stun->transform()->SetLocalPosition(Vector3(0, h + 0.2f, 0));
        e->stunEffect = stun->AddComponent<engine::ParticleSystem>();
        stun->SetActive(false);
    }

    // These extras depend on the concrete component and not on the style, because the fields exist
    // only on that type. The cast gives null for the other kinds.
    if (auto* bow = dynamic_cast<CrossBowCultist*>(e)) {
        // The point hangs on the root and not on the model, so animating the model doesn't shift
        // where shots start.
        GameObject* p = GameObject::Create("ShootPoint", go->transform());
        p->transform()->SetLocalPosition(Vector3(0, h * 0.6f, r + 0.3f));
        bow->shootPoint = p->transform();
        AddBody(model->transform(), "Crossbow", PrimitiveType::Cube, Vector3(0, h * 0.6f, r + 0.2f),
                Vector3(0.6f, 0.1f, 0.5f), Color(0.3f, 0.2f, 0.1f));
    }
    if (auto* alien = dynamic_cast<Alien*>(e)) {
        GameObject* p = GameObject::Create("ShootPoint", go->transform());
        // Shots leave a little to one side, while CenterPoint has the same height and distance on
        // the middle line.
        p->transform()->SetLocalPosition(Vector3(0.25f, h * 0.6f, r + 0.2f));
        GameObject* c = GameObject::Create("CenterPoint", go->transform());
        c->transform()->SetLocalPosition(Vector3(0, h * 0.6f, r + 0.2f));
        alien->shootPoint = p->transform();
        alien->CenterPoint = c->transform();
        // A bit mask, not a layer number: layer 3, for example, would give 8.
        alien->playerLayer = 1 << Tarnwick::pThirdPersonController::kPlayerLayer;
        alien->laserBeamPrefab = Once("LaserBeam", [] {
            GameObject* beam = GameObject::Create("LaserBeam");
            auto* line = beam->AddComponent<engine::LineRenderer>();
            line->SetStartWidth(0.08f);
            line->SetEndWidth(0.08f);
            line->SetStartColor(Color(0.4f, 1, 0.4f));
            line->SetEndColor(Color(0.2f, 1, 0.2f));
            // The line stays invisible until something enables it.
            line->SetEnabled(false);
            return beam;
        });
    }
    return go;
}

// The bolt is a trigger, so it reports hits without bouncing off. Its body isn't made kinematic
// and has no gravity, so a velocity given to it carries it in a straight line. The shaft is
// longest along z, the direction of flight.
GameObject* BuildBolt() {
    GameObject* go = GameObject::Create("EBolt");
    go->SetLayer(0);  // not a creature: the creatures' layer ignores itself
    auto* bolt = go->AddComponent<EBolt>();
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    auto* col = go->AddComponent<engine::SphereCollider>();
    col->SetRadius(0.15f);
    col->SetIsTrigger(true);
    bolt->rb = rb;
    bolt->col = col;
    AddBody(go->transform(), "Shaft", PrimitiveType::Cube, Vector3::zero(), Vector3(0.06f, 0.06f, 0.6f),
            Color(0.35f, 0.25f, 0.12f));
    return go;
}

// Names the creature layers and sets which of them meet. It runs before the templates are built.
void NameLayers() {
    engine::LayerMask::SetLayerName(kCreatureLayer, "Creature");
    engine::LayerMask::SetLayerName(kZoneLayer, "Zone");
    engine::LayerMask::SetLayerName(kCreatureSenseLayer, "CreatureSense");
    // Sight and attack range have to notice only the player, so other contacts are not worth
    // reporting.
    MeetOnly(kCreatureSenseLayer, {Tarnwick::pThirdPersonController::kPlayerLayer});
    // Creatures need not meet each other, nor the zones' own spheres (which only watch the player).
    // "Ignore Raycast" stays open to them: the fire's zone may live there.
    engine::Physics::IgnoreLayerCollision(kCreatureLayer, kCreatureLayer);
    engine::Physics::IgnoreLayerCollision(kZoneLayer, kCreatureLayer);
}

// The ground as walkable triangles and the trees as blockers, from the map placements.
std::vector<engine::NavMeshBuildSource> NavSources(const MapData& map) {
    std::vector<engine::NavMeshBuildSource> out;
    // The ground is a square around the origin: a groundSize of 200 gives corners at -100 and 100.
    const float g = map.groundSize * 0.5f;
    engine::NavMeshBuildSource ground;
    ground.vertices = {Vector3(-g, 0, -g), Vector3(g, 0, -g), Vector3(g, 0, g), Vector3(-g, 0, g)};
    // Both triangles are wound so that their normals point up. Keep this order if the corners
    // change, since the winding tells the top from the underside.
    ground.indices = {0, 2, 1, 0, 3, 2};
    out.push_back(std::move(ground));
    for (const auto& chunk : map.chunks)
    for (const auto& t : chunk.trees) {
        // Types listed before Small_Tree_1 in the enum block a square 2 wide, the rest one 1 wide.
        // Reordering TreeType would therefore change the paths.
        const float w = static_cast<int>(t.type) < static_cast<int>(TreeType::Small_Tree_1) ? 1.0f : 0.5f;
        engine::NavMeshBuildSource box;
        box.area = engine::NavMesh::NotWalkableArea;
        const Vector3 p = t.position;
        // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. So i = 5 is (w,
        // -0.5, w). The base is sunk by half a unit, so the box cuts through the ground and
        // doesn't merely rest on it.
        for (int i = 0; i < 8; ++i)
            box.vertices.push_back(p + Vector3(i & 1 ? w : -w, i & 2 ? 4.0f : -0.5f, i & 4 ? w : -w));
        // Two triangles for each of the six faces, tied to the corner numbering above. The first
        // six indices, for example, use corners 0 to 3, the face at -w in z.
        box.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                       2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
        out.push_back(std::move(box));
    }
    return out;
}

// One mesh is built for all kinds, whatever their size, from the ground and the trees.
void BuildNavMesh(const MapData& map) {
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.4f;
    settings.cellSize = 0.4f;
    settings.cellHeight = 0.2f;
    // Room for every carve at once: the level walls alone are over 300 segments.
    settings.maxObstacles = 1024;
    // The cache is optional: without a data folder no cache file is set and the mesh is built all
    // the same.
    if (engine::Paths::EnsureDataDir()) settings.cacheFile = (engine::Paths::DataDir() / "navmesh.cache").string();
    const auto sources = NavSources(map);
    // A failure is logged and the rest of the scene is still built.
    if (!engine::NavMesh::Build(settings, sources))
        engine::EngineLog::Error("[Creatures] the navigation mesh could not be built; creatures stand still");
}

// Creates the guard zones from the map data; the zones of the saucer groups are not among them.
void BuildZones(Tarnwick::GameController& hub, const CreatureMapData& data) {
    GameObject* root = GameObject::Create("GuardZones");
    GuardZoneManager* manager = hub._guardZoneManager.get();
    for (std::size_t i = 0; i < data.guardZones.size(); ++i) {
        const auto& z = data.guardZones[i];
        BuildGuardZone(root->transform(), "GuardZone_" + std::to_string(i), z);
    }
    // Must follow the loop, so that the zones exist when the manager collects them. Without a
    // manager they are still created.
    if (manager) manager->CollectZones();
}

void BuildSnowLand(Tarnwick::GameController& hub, const CreatureMapData& data) {
    MapBoundary* ice = hub.IceLand.get();
    // The areas are stored in the hub's IceLand boundary, so without one there is nowhere to put
    // them.
    if (!ice) return;
    for (std::size_t i = 0; i < data.snowLand.size(); ++i) {
        const auto& b = data.snowLand[i];
        GameObject* go = GameObject::Create("SnowArea_" + std::to_string(i), ice->transform());
        go->transform()->SetPosition(b.center);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(b.sizeX, 1, b.sizeZ));
        box->SetEnabled(false);  // data only
        ice->areas.emplace_back(box);
        // The slab is 0.02 thick and centred at 0.01, so it lies just on top of the ground.
        AddBody(go->transform(), "Snow", PrimitiveType::Cube, Vector3(0, 0.01f, 0), Vector3(b.sizeX, 0.02f, b.sizeZ),
                Color(0.93f, 0.95f, 0.98f));
    }
}

// Gives the hub's BossController its trigger sphere and links it to the campfire. Without a
// controller nothing is built; without a fire the sphere is still made, but there is no link and
// no hit box.
void BuildBossSafeZone(Tarnwick::GameController& hub, const CreatureMapData& data) {
    BossController* boss = hub.BossController.get();
    CampfireScript* fire = hub.Campfire();
    if (!boss) return;
    const int sensorLayer = engine::LayerMask::NameToLayer("Ignore Raycast");
    // A name that isn't registered gives a negative number, and the object then keeps its layer.
    if (sensorLayer >= 0) boss->gameObject()->SetLayer(sensorLayer);
    auto* sphere = boss->gameObject()->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(data.bossSafeZoneRadius);
    boss->col = sphere;
    // The same radius goes to the collider and to the controller; change both together.
    boss->Radius = data.bossSafeZoneRadius;
    if (!fire) return;
    boss->Camfire = fire->transform();
    // Melee blows and bolts take fuel through the fire's hit receiver.
    GameObject* hit = GameObject::Create("CampfireHit", fire->transform());
    // This collider is added after BuildCreatures has scanned the fire's tagged colliders, so it
    // doesn't affect the layer choice made there.
    hit->SetTag("Campfire");
    auto* box = hit->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Wide enough for a spear swung from where the pack stops, up to twice its reach out.
    box->SetSize(Vector3(5.0f, 1.6f, 5.0f));
    // Half the height, so the box stands on the fire's base and reaches up to 1.6.
    box->SetCenter(Vector3(0, 0.8f, 0));
    hit->AddComponent<CampFireTakeDamge>()->campFire = fire;
}
}  // namespace

// Creates one zone with its trigger, its sensor and a visible ring, and returns the zone so the
// caller can link it further. It copies the values as they are; the limits on them are checked
// when the map is parsed.
GuardZone* BuildGuardZone(Transform* parent, const std::string& name, const CreatureMapData::Zone& z) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(z.position);
    go->SetLayer(kZoneLayer);
    auto* zone = go->AddComponent<GuardZone>();
    zone->patrolRadius = z.patrolRadius;
    zone->_LvCampFire = z.level;
    zone->Custody = z.custody;
    zone->AlienGroup = z.alienGroup;
    zone->DayStartCustody = z.dayStartCustody;
    zone->targetCustody = z.targetCustody;
    zone->daysToRespawn = z.daysToRespawn;
    // One spawn entry per listed name, so a zone that lists Wolf three times gets three entries.
    for (EnemyID id : z.enemies) zone->enemySpawn.push_back({id});
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(z.patrolRadius);
    zone->col = sphere;
    // The sensor is a separate child with its own layer and sphere, so it can meet other things
    // and have another radius than the zone's trigger. Zone and sensor point to each other.
    GameObject* s = GameObject::Create("Sensor", go->transform());
    s->SetLayer(kZoneSensorLayer);
    auto* sensorSphere = s->AddComponent<engine::SphereCollider>();
    sensorSphere->SetIsTrigger(true);
    sensorSphere->SetRadius(GuardZoneSensor::RadiusFor(z.patrolRadius));
    auto* sensor = s->AddComponent<GuardZoneSensor>();
    sensor->sphereCollider = sensorSphere;
    sensor->guardZone = zone;
    zone->sensor = sensor;
    // Width is twice the radius, so the ring shows the patrol area: a radius of 15 gives a disc 30
    // wide. Custody zones are brown, the others green.
    AddBody(go->transform(), "Ring", PrimitiveType::Cylinder, Vector3(0, 0.02f, 0),
            Vector3(z.patrolRadius * 2, 0.01f, z.patrolRadius * 2),
            z.custody ? Color(0.45f, 0.3f, 0.2f) : Color(0.33f, 0.48f, 0.26f));
    return zone;
}

// Fills the pool with the creature and bolt templates. The list is cleared first, so a second call
// doesn't append the kinds again and shift the indices.
void AuthorCreatureTemplates(ObjectPool& pool) {
    NameLayers();
    pool.enemy.clear();
    // The row is captured by reference, which holds because the table is static.
    for (const Kind& k : Kinds())
        pool.enemy.push_back(Once(std::string("Enemy_") + k.name, [&k] { return BuildCreature(k); }));
    // Valid only while the table has a row for each EnemyID up to these, in order.
    pool.TheWolf = pool.enemy[static_cast<std::size_t>(EnemyID::TheWolf)];
    pool.Santa = pool.enemy[static_cast<std::size_t>(EnemyID::Santa)];
    pool.EBolts = Once("EBolt", [] { return BuildBolt(); });
}

// Entry point for the scene. The templates come first; the layer rules and the navigation mesh are
// in place before zones and events are built.
void BuildCreatures(Tarnwick::GameController& hub) {
    if (auto* gm = Tarnwick::GameManager::Instance()) AuthorCreatureTemplates(gm->objectPool);
    std::string error;
    // Both loads read the same file, each for its own part. If the creature part fails, the
    // message is logged and defaults take over: no zones, snow, children or saucers, and a safe
    // zone radius of 12.
    auto map = MapData::Load(engine::Paths::ContentDir() / MapData::kPath, error);
    if (!map) map = MapData{};
    auto data = CreatureMapData::Load(engine::Paths::ContentDir() / MapData::kPath, error);
    if (!data) {
        engine::EngineLog::Error(error);
        data = CreatureMapData{};
    }
    // Creatures skip "Ignore Raycast" (the boss safe zone, the near-fire area) unless the fire's own
    // triggers (which the boss must meet) live there too.
    const int ignoreRaycast = engine::LayerMask::NameToLayer("Ignore Raycast");
    // Inactive children are searched too, since a trigger that is switched off now may be switched
    // on later. One tagged collider on the layer is enough.
    bool fireOnIgnoreRaycast = false;
    if (CampfireScript* fire = hub.Campfire())
        for (engine::Collider* c : fire->GetComponentsInChildren<engine::Collider>(true))
            fireOnIgnoreRaycast |= c->CompareTag("Campfire") && c->gameObject()->layer() == ignoreRaycast;
    // The last argument says whether to ignore, so a fire trigger on this layer keeps the contacts
    // on. A negative index means the layer has no name and there is nothing to set.
    if (ignoreRaycast >= 0)
        engine::Physics::IgnoreLayerCollision(ignoreRaycast, kCreatureLayer, !fireOnIgnoreRaycast);
    if (auto* ground = hub._mapManager ? hub._mapManager->mapGround.get() : nullptr) {
        ground->gameObject()->SetTag("Ground");
        // The agents carry the creatures; their bodies need not touch the ground.
        engine::Physics::IgnoreLayerCollision(kCreatureLayer, ground->gameObject()->layer());
    }
    BuildNavMesh(*map);
    BuildZones(hub, *data);
    BuildSnowLand(hub, *data);
    BuildBossSafeZone(hub, *data);
    BuildCreatureEvents(hub, *data);
}

}  // namespace content
