/*
 * Turns the creature map data into the scene's special encounters and hands the results to the
 * managers found on the game controller. BuildCreatureEvents links the cultist pack to the
 * campfire, then builds the lost children with their camps, the missing board and the saucer
 * groups. A part whose manager is absent is skipped, and the others still run. The camps reuse
 * BuildWalls, so their doors behave like those of the buildings.
 */
#include "content/scenes/CreatureEventsBuilder.h"

#include <memory>
#include <string>

#include "content/scenes/ConstructionBuilder.h"
#include "content/scenes/CreatureTemplates.h"
#include "content/scenes/Visuals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Others/Outline.h"
#include "game/creatures/Alien/AlienGroupController.h"
#include "game/creatures/Alien/UFOAnimation.h"
#include "game/creatures/Alien/UFOSpawnController.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/MissingKid/Kid.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// Height and radius feed the agent, the trigger capsule and the model together, so a change here
// keeps the three in step.
constexpr float kKidHeight = 1.1f;
constexpr float kKidRadius = 0.3f;
constexpr float kKidSpeed = 7;  // a little under the survivor's

Color KidColor(KidType type) {
    switch (type) {
        case KidType::Dino: return Color(0.35f, 0.75f, 0.3f);
        case KidType::Koala: return Color(0.65f, 0.65f, 0.7f);
        case KidType::Kraken: return Color(0.55f, 0.3f, 0.7f);
        case KidType::Squid: return Color(0.95f, 0.5f, 0.6f);
        default: return Color(1, 1, 1);
    }
}

// The transitions are filled by index, so 0, 1 and 2 must stay Idle, Run and Scare. In Idle and
// Run the Scare test is listed ahead of the movement test. Scare leads back to Idle only, so a
// child still moving afterwards gets to Run by way of Idle.
std::shared_ptr<const engine::RuntimeAnimatorController> KidController() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorControllerParameterType;
    auto c = std::make_shared<engine::RuntimeAnimatorController>();
    c->name = "Kid";
    c->parameters = {{"IsMove", AnimatorControllerParameterType::Bool}, {"Scare", AnimatorControllerParameterType::Bool}};
    c->states = {{"Idle", {"idle", 1.0f, true}}, {"Run", {"run", 0.6f, true}}, {"Scare", {"scare", 0.8f, true}}};
    c->states[0].transitions = {{"Scare", {{AnimatorConditionMode::If, "Scare"}}},
                                {"Run", {{AnimatorConditionMode::If, "IsMove"}}}};
    c->states[1].transitions = {{"Scare", {{AnimatorConditionMode::If, "Scare"}}},
                                {"Idle", {{AnimatorConditionMode::IfNot, "IsMove"}}}};
    c->states[2].transitions = {{"Idle", {{AnimatorConditionMode::IfNot, "Scare"}}}};
    return c;
}

Kid* BuildKid(engine::Transform* parent, const CreatureMapData::Child& c) {
    GameObject* go = GameObject::Create("Kid_" + ToString(c.type), parent);
    go->SetTag("KId");
    go->transform()->SetPosition(c.position);
    // The agent moves the child, so the body is kinematic and free of gravity; it is there for the
    // trigger. The trigger's radius is 0.4, a little wider than the agent's 0.3.
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetIsTrigger(true);
    capsule->SetRadius(kKidRadius + 0.1f);
    capsule->SetHeight(kKidHeight);
    capsule->SetCenter(Vector3(0, kKidHeight * 0.5f, 0));
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(kKidRadius);
    agent->SetHeight(kKidHeight);
    agent->SetSpeed(kKidSpeed);
    // Three times the speed, so full speed is reached in about a third of a second: 7 / 21.
    agent->SetAcceleration(kKidSpeed * 3);
    agent->SetAngularSpeed(360);
    agent->SetStoppingDistance(0.5f);
    auto* outline = go->AddComponent<Outline>();
    outline->OutlineWidth = 8;
    GameObject* model = GameObject::Create("Model", go->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(KidController());
    const Color color = KidColor(c.type);
    // The body stands from 0 to 0.88, and the head, centred at 1.045 with a size of 0.42, starts
    // at 0.835, so the two overlap and leave no gap at the neck.
    AddBody(model->transform(), "Body", PrimitiveType::Capsule, Vector3(0, kKidHeight * 0.4f, 0),
            Vector3(kKidRadius * 2, kKidHeight * 0.4f, kKidRadius * 2), color);
    AddBody(model->transform(), "Head", PrimitiveType::Sphere, Vector3(0, kKidHeight * 0.95f, 0),
            Vector3(0.42f, 0.42f, 0.42f), color * 1.1f);
    auto* kid = go->AddComponent<Kid>();
    kid->type = c.type;
    kid->_agent = agent;
    kid->animator = animator;
    kid->outLine = outline;
    return kid;
}

// Room enough inside that the survivor's sight does not reach the child through a wall.
void BuildCamp(engine::Transform* parent, const CreatureMapData::Child& c) {
    // Reads c.camp without a test, so call it only for a child that has one. The camp is centred
    // on the child's position, which puts the child in the middle of the 6 by 6 floor. The yaw
    // decides where the door, on the local -z side, faces.
    GameObject* go = GameObject::Create("Camp_" + ToString(c.type), parent);
    go->transform()->SetPosition(c.position);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, c.camp->yaw, 0));
    // Higher than the survivor's jump.
    BuildWalls(go->transform(), Vector3(6, 3.6f, 6), 0.3f, c.camp->needKey, 2.0f, Color(0.38f, 0.27f, 0.16f), true);
}

// Fills the slots that the board's list already has, one poster for each, and does not add any.
// With no board the stand is not built either.
void BuildBoard(Tarnwick::GameController& hub, const Vector3& at) {
    MissingBoard* board = hub._missingBoard.get();
    if (!board) return;
    GameObject* go = GameObject::Create("MissingBoardStand");
    go->transform()->SetPosition(at);
    AddBody(go->transform(), "Post", PrimitiveType::Cube, Vector3(0, 0.8f, 0), Vector3(0.15f, 1.6f, 0.15f),
            Color(0.35f, 0.24f, 0.14f));
    AddBody(go->transform(), "Board", PrimitiveType::Cube, Vector3(0, 1.6f, 0), Vector3(2.2f, 1.0f, 0.08f),
            Color(0.5f, 0.36f, 0.2f));
    const Color paper(0.92f, 0.88f, 0.75f);
    for (std::size_t i = 0; i < board->missingKid.size(); ++i) {
        // Four posters land at -0.78, -0.26, 0.26 and 0.78, centred on the board of 2.2 with gaps
        // of 0.12. A fifth would be centred at 1.30, past the edge at 1.1.
        const float x = -0.78f + 0.52f * static_cast<float>(i);
        GameObject* poster = AddBody(go->transform(), ("Poster_" + std::to_string(i + 1)).c_str(), PrimitiveType::Cube,
                                     Vector3(x, 1.6f, -0.06f), Vector3(0.4f, 0.6f, 0.02f), paper);
        // Hidden at the start; the board keeps the reference through which a poster can be shown.
        poster->SetActive(false);
        board->missingKid[i] = poster;
    }
}

void BuildSaucerGroups(Tarnwick::GameController& hub, const CreatureMapData& data) {
    UFOSpawnController* ufo = hub._ufoSpawnController.get();
    if (!ufo) return;
    for (std::size_t i = 0; i < data.saucerGroups.size(); ++i) {
        const auto& g = data.saucerGroups[i];
        GameObject* go = GameObject::Create("AlienGroup_" + std::to_string(i + 1), ufo->transform());
        go->transform()->SetPosition(g.zone.position);
        auto* group = go->AddComponent<AlienGroupController>();
        // Taken from the place among the controller's children, counted from 1. It equals the
        // number in the object's name only if the controller had no children before this loop.
        group->groupID = go->transform()->GetSiblingIndex() + 1;
        GameObject* saucer = GameObject::Create("Saucer", go->transform());
        // Only the saucer is lifted; the group stays at the zone's position, so the guard zone
        // built under it is not raised with the ship.
        saucer->transform()->SetLocalPosition(Vector3(0, g.height, 0));
        AddBody(saucer->transform(), "Disc", PrimitiveType::Cylinder, Vector3::zero(), Vector3(9, 0.5f, 9),
                Color(0.6f, 0.63f, 0.68f));
        AddBody(saucer->transform(), "Dome", PrimitiveType::Sphere, Vector3(0, 0.6f, 0), Vector3(3.5f, 2, 3.5f),
                Color(0.45f, 0.85f, 0.9f));
        AddBody(saucer->transform(), "Lights", PrimitiveType::Cylinder, Vector3(0, -0.35f, 0), Vector3(6, 0.2f, 6),
                Color(0.5f, 1, 0.45f));
        group->ufoAnimation = saucer->AddComponent<UFOAnimation>();
        group->enemyZone = BuildGuardZone(go->transform(), "AlienZone", g.zone);
        ufo->alienGroups.emplace_back(group);
    }
}
}  // namespace

void BuildCreatureEvents(Tarnwick::GameController& hub, const CreatureMapData& data) {
    CampfireScript* fire = hub.Campfire();
    // The link needs both sides, so without a campfire the pack's field is left as it was.
    if (CultistPackManager* pack = hub._cultistPackManager.get(); pack && fire) pack->_campFire = fire->transform();

    if (KidManager* kids = hub.kidManager.get()) {
        GameObject* root = GameObject::Create("LostKids");
        for (const auto& c : data.kids) {
            // The camp is optional: a child without one stands in the open.
            if (c.camp) BuildCamp(root->transform(), c);
            kids->_kids.emplace_back(BuildKid(root->transform(), c));
        }
    }
    if (data.missingBoard) BuildBoard(hub, *data.missingBoard);
    BuildSaucerGroups(hub, data);
}

}  // namespace content
