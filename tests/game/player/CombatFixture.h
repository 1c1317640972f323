/*
 * Builds the world that combat tests start from and wires its components by hand instead of
 * loading a scene. Each frame the state writer passes the action's state to the animator, whose
 * swing clip fires events that open and close the hand box. What the box touches is kept by the
 * recording targets, so a test can compare hits instead of health. The hub and UI get a step of
 * their own before the player is built.
 */
#pragma once
// A player with a body, its animator and hand box, a hub and a UI root, on a game manager with a
// few weapon rows; creatures and trees that record the hits they take.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/PlayerDie.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/player/CharacterController/PlayerAnimation.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Tree/TreeScript.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace combattest {

using engine::GameObject;
using engine::Vector3;
using Tarnwick::pThirdPersonAction;
using Tarnwick::pThirdPersonController;

// Neither override calls the base, so a hit is noted and nothing else happens to the enemy. The
// two lists show which overload was called, with an attacker or without.
struct RecEnemy : Enemy {
    struct Hit {
        float damage;
        engine::Transform* attacker;
        bool isPlayer;
    };
    std::vector<Hit> melee;
    std::vector<float> plain;
    void TakeDamage(float damage, engine::Transform* attacker, bool isPlayer) override {
        melee.push_back({damage, attacker, isPlayer});
    }
    void TakeDamage(float damage) override { plain.push_back(damage); }
};

struct RecTree : TreeScript {
    std::vector<std::pair<GlobalItemID, bool>> hits;
    void ReceiveDamage(GlobalItemID weapon, bool isPlayer) override { hits.emplace_back(weapon, isPlayer); }
};

// Counts the death and revive records on the bus while alive.
struct LifeEvents {
    int died = 0;
    int revived = 0;
    // Registers this object's address, so the destructor has to remove the same two handlers
    // before the memory goes.
    LifeEvents() {
        Ostrel::Core::EventManager::Instance().AddListener<PlayerDie>(this, &LifeEvents::OnDie);
        Ostrel::Core::EventManager::Instance().AddListener<PlayerRevive>(this, &LifeEvents::OnRevive);
    }
    ~LifeEvents() {
        Ostrel::Core::EventManager::Instance().RemoveListener<PlayerDie>(this, &LifeEvents::OnDie);
        Ostrel::Core::EventManager::Instance().RemoveListener<PlayerRevive>(this, &LifeEvents::OnRevive);
    }
    void OnDie(PlayerDie&) { ++died; }
    void OnRevive(PlayerRevive&) { ++revived; }
};

// Writes the animation state every frame, as the controller's tick does.
struct StateWriter : engine::Component {
    engine::Ref<pThirdPersonAction> action;
    void Update() override {
        if (action) action->SetAnimation();
    }
};

// Idle and a 0.5 s swing that opens the box at 0.15 s and closes it at 0.45 s.
inline std::shared_ptr<engine::RuntimeAnimatorController> SwingController() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorControllerParameterType;
    auto c = std::make_shared<engine::RuntimeAnimatorController>();
    for (const char* f : {"Blend_Idle_ID", "Blend_Move_ID", "Blend_Attack_ID"})
        c->parameters.push_back({f, AnimatorControllerParameterType::Float});
    // Of these only IsAttack and IsDie drive a transition below; the others can be set without
    // changing the state.
    for (const char* b : {"IsMove", "IsJump", "IsAttack", "IsAttack2", "IsHit", "IsDie", "Eating", "PutItem", "HoldingFlashLight"})
        c->parameters.push_back({b, AnimatorControllerParameterType::Bool});
    engine::AnimatorState idle{"Idle", {"idle", 1, true}};
    // The box is open for 0.3 s of the swing. The clip doesn't loop, and the state is left when
    // IsAttack goes false, not when the clip ends.
    engine::AnimatorState swing{"Attack", {"swing", 0.5f, false, {{0.15f, "TakeDamage"}, {0.45f, "OnEndAttack"}}}};
    engine::AnimatorState die{"Die", {"die", 1, false}};
    // Taken from any state, so death can cut a swing short; clearing IsDie leads back to Idle.
    c->anyStateTransitions = {{"Die", {{AnimatorConditionMode::If, "IsDie"}}}};
    idle.transitions = {{"Attack", {{AnimatorConditionMode::If, "IsAttack"}}}};
    swing.transitions = {{"Idle", {{AnimatorConditionMode::IfNot, "IsAttack"}}}};
    die.transitions = {{"Idle", {{AnimatorConditionMode::IfNot, "IsDie"}}}};
    // The list copies the states, so their transitions have to be filled in before this line.
    c->states = {idle, swing, die};
    return c;
}

class CombatTest : public coretest::GameCoreTest {
protected:
    // Order matters: managers first, then hub, UI and camera, then the player. The pointers below
    // are all set when a derived fixture's constructor body starts, so it can hang more objects on
    // the player.
    CombatTest() {
        gm = MakeGameManager();
        MakePoolManager();
        gm->data.rawWeaponData.rawWPs = {{WeaponID::Axe_1, 1, 10, 0, 2, 1, 0},
                                         {WeaponID::Spear, 1, 15, 0, 0, 0, 0},
                                         {WeaponID::Revolver, 1, 0, 0, 0, 0, 0}};
        hub = GameObject::Create("GameController")->AddComponent<Tarnwick::GameController>();
        ui = GameObject::Create("UIRoot")->AddComponent<UIMainManager>();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        Step();  // the hub's start-up runs before the player is wired
        BuildPlayer();
        Step();
    }

    // Adds the components first and links them afterwards, since some refer to each other: action
    // and controller point both ways, and the hub needs controller and inventory.
    void BuildPlayer() {
        player = GameObject::Create("Player");
        player->SetTag("Player");
        player->SetLayer(6);
        controller = player->AddComponent<pThirdPersonController>();
        action = player->AddComponent<pThirdPersonAction>();
        stats = player->AddComponent<Tarnwick::PlayerElements>();
        inventory = player->AddComponent<PlayerInventory>();

        GameObject* body = GameObject::Create("Body", player->transform());
        animator = body->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(SwingController());
        GameObject* hand = GameObject::Create("Hand", body->transform());
        // With the unit box below, the hand covers 0.5 to 1.5 in both height and depth in front of
        // an unturned player at the origin. InReach repeats this offset to give the centre, so the
        // two have to change together.
        hand->transform()->SetLocalPosition(Vector3(0, 1, 1));
        auto* box = hand->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(Vector3(1, 1, 1));
        hand->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        hitBox = hand->AddComponent<Tarnwick::PlayerTakeDamage>();
        hitBox->attackCollider = box;
        // Sits on the same object as the animator, so the swing's two events can reach it and be
        // passed on to the hand box.
        animation = body->AddComponent<Tarnwick::PlayerAnimation>();
        animation->playerTakeDamage = hitBox;
        animation->actions = action;
        player->AddComponent<StateWriter>()->action = action;

        action->animators = {animator};
        action->_pThirdPersonController = controller;
        controller->_pThirdPersonAction = action;
        controller->playerElements = stats;
        controller->_playerInventory = inventory;
        hub->_pThirdPersonController = controller;
        hub->_playerInventory = inventory;
        stats->SetInfor();
    }

    // Puts the 0.8 by 1.6 box around the given point, so an enemy made at InReach overlaps the
    // hand box. The recorder is added last, on an object already tagged and placed.
    RecEnemy* MakeEnemy(const std::string& name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->SetTag("Enemy");
        go->SetLayer(8);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.8f, 1.6f, 0.8f));
        return go->AddComponent<RecEnemy>();
    }
    // Four units tall and centred on the given point, so it reaches 2 up and 2 down from it.
    // Unlike an enemy it is given no layer of its own.
    RecTree* MakeTree(const Vector3& at) {
        GameObject* go = GameObject::Create("Tree");
        go->SetTag("Tree");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.8f, 4, 0.8f));
        return go->AddComponent<RecTree>();
    }
    // The point in the middle of the hand box.
    Vector3 InReach() const { return player->transform()->position() + Vector3(0, 1, 1); }

    Tarnwick::GameManager* gm = nullptr;
    Tarnwick::GameController* hub = nullptr;
    UIMainManager* ui = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* player = nullptr;
    pThirdPersonController* controller = nullptr;
    pThirdPersonAction* action = nullptr;
    Tarnwick::PlayerElements* stats = nullptr;
    PlayerInventory* inventory = nullptr;
    engine::Animator* animator = nullptr;
    Tarnwick::PlayerTakeDamage* hitBox = nullptr;
    Tarnwick::PlayerAnimation* animation = nullptr;
};

}  // namespace combattest
