/*
 * Prepares the world in which the bot tests run and offers builders for what they need. SetUp
 * makes the scene, the item pools and the camp, hangs the tree and bush lists on the hub, and
 * gives the object pool its bot template before the first frame. After that, MakeBot draws bots
 * from that pool, MakeTree and MakeItem place work for them, and RunUntil advances time until a
 * condition holds.
 */
#pragma once
// A camp on a flat mesh with the tree and bush lists, and a bot template like the game's: a
// kinematic capsule tagged "AI" with an agent, one body whose swing opens a 3 m hand box, and
// every weapon model in its hands.
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Item/GameEnum.h"
#include "game/creatures/Bot/AISpawnManager.h"
#include "game/creatures/Bot/BushListManager.h"
#include "game/creatures/Bot/TreeListManager.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/creatures/PlayerAI/States/HuntedStates.h"
#include "game/creatures/PlayerAI/States/WorkStates.h"
#include "game/player/CharacterController/PlayerAnimation.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/world/Tree/TreeScript.h"
#include "tests/game/creatures/CreatureFixture.h"
#include "tests/game/player/CombatFixture.h"

namespace bottest {

using engine::GameObject;
using engine::Vector3;

// Base class of the bot tests. The camp, the tree lists and the bush lists are made anew in SetUp,
// so levels and marks set by one test are not carried into the next through them.
class BotTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        SetUpScene(160);
        MakeItemPools();
        camp = MakeCamp();
        camp.fire->gameObject()->SetActive(true);
        trees = GameObject::Create("TreeLists", hub->transform())->AddComponent<TreeListManager>();
        hub->_treeListManager = trees;
        bushes = GameObject::Create("BushLists", hub->transform())->AddComponent<BushListManager>();
        hub->_bushListManager = bushes;
        // The template has to be in place before the first MakeBot, which takes its bots from this
        // pool.
        gm->objectPool.PlayerAI = BotTemplate();
        Step();
    }

    static const engine::Prefab* BotTemplate() {
        // A prefab already registered under this name is reused, so calling this again does not
        // register a second one.
        if (const engine::Prefab* p = engine::Resources::LoadPrefab("TestBot")) return p;
        return engine::Resources::RegisterPrefab("TestBot", [] {
            GameObject* go = GameObject::Create("Bot");
            go->SetTag("AI");
            go->SetLayer(6);
            // Kinematic, because the agent moves the bot. Forces and gravity would otherwise work
            // against it.
            go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            auto* capsule = go->AddComponent<engine::CapsuleCollider>();
            capsule->SetCenter(Vector3(0, 0.9f, 0));
            auto* agent = go->AddComponent<engine::NavMeshAgent>();
            agent->SetRadius(0.5f);
            agent->SetStoppingDistance(1);
            agent->SetAngularSpeed(720);
            auto* action = go->AddComponent<Tarnwick::pThirdPersonAction>();
            auto* ai = go->AddComponent<PlayerAI>();
            ai->_agent = agent;
            ai->_action = action;
            // The link goes both ways: the bot steers its action component, and the action
            // component knows that a bot owns it.
            action->AIAction = ai;

            // One body per body type, as the outfits pick one.
            for (const auto& type : EnumEntries<PlayerType>()) {
                GameObject* body = GameObject::Create("Body_" + std::string(type.name), go->transform());
                auto* skin = body->AddComponent<Tarnwick::PlayerSkin>();
                skin->isPlayer = false;
                skin->playerType = type.value;
                for (const auto& e : EnumEntries<WeaponID>()) {
                    // None stands for an empty hand and has no model.
                    if (e.value == WeaponID::None) continue;
                    GameObject* m = GameObject::Create(std::string(e.name), body->transform());
                    auto* w = m->AddComponent<Weapon>();
                    w->weaponID = e.value;
                    m->SetActive(false);
                    // Ids from 10 to 14 go into the shield list and the others into the weapon
                    // list, so 14 is a shield and 15 would be a weapon.
                    const int v = static_cast<int>(e.value);
                    (v >= 10 && v <= 14 ? skin->Shields : skin->Weapons).emplace_back(w);
                }
                auto* animator = body->AddComponent<engine::Animator>();
                animator->SetRuntimeAnimatorController(combattest::SwingController());
                GameObject* hand = GameObject::Create("HitBox", body->transform());
                hand->SetLayer(6);
                // The box is 3.4 long and centred 1.7 ahead, so it reaches from the body's own
                // position to 3.4 in front of it.
                hand->transform()->SetLocalPosition(Vector3(0, 1, 1.7f));
                hand->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
                auto* box = hand->AddComponent<engine::BoxCollider>();
                box->SetIsTrigger(true);
                box->SetSize(Vector3(1.4f, 1.6f, 3.4f));
                auto* hitBox = hand->AddComponent<Tarnwick::PlayerTakeDamage>();
                hitBox->attackCollider = box;
                // Marks the hit box as belonging to this bot. The animation component below gets
                // the same box, which links the swing to the blow.
                hitBox->playerAI = ai;
                auto* events = body->AddComponent<Tarnwick::PlayerAnimation>();
                events->playerTakeDamage = hitBox;
                events->actions = action;
                // Animator and skin are appended in the same pass, so equal indexes in the two
                // lists refer to the same body.
                action->animators.emplace_back(animator);
                ai->_playerSkins.emplace_back(skin);
            }
            return go;
        });
    }

    // Steps frames of `dt` until done() or `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit, double dt = 0.05) {
        // The condition is tested after each step, so one that already holds still costs a frame.
        // A change is noticed up to dt late, which callers that measure time must allow for.
        for (double t = 0; t < limit; t += dt) {
            RunFor(dt, static_cast<float>(dt));
            if (done()) return true;
        }
        return false;
    }

    // A bot from the pool at `at`, set up for a new life (its first decision already made).
    PlayerAI* MakeBot(const Vector3& at) {
        GameObject* go = gm->objectPool.GetPlayerAI(at, engine::Quaternion::identity());
        PlayerAI* ai = go->GetComponent<PlayerAI>();
        // A bot from the pool may carry the state of an earlier life. This call clears it, so it
        // has to come before the test touches the bot.
        ai->SetInfor();
        return ai;
    }

    // A tree as the map authors it, listed at `level`.
    TreeScript* MakeTree(TreeType type, const Vector3& at, int level = 0) {
        GameObject* go = GameObject::Create("Tree");
        go->SetTag("Tree");
        go->transform()->SetPosition(at);
        auto* tree = go->AddComponent<TreeScript>();
        tree->treeType = type;
        auto* stand = go->AddComponent<engine::BoxCollider>();
        // The standing tree is a trigger, 4 high with its centre at 2, so it starts at the ground.
        stand->SetIsTrigger(true);
        stand->SetSize(Vector3(1, 4, 1));
        stand->SetCenter(Vector3(0, 2, 0));
        tree->treeCollider = stand;
        GameObject* base = GameObject::Create("Base", go->transform());
        tree->treeBaseCollider = base->AddComponent<engine::BoxCollider>();
        tree->treeBaseCollider->SetEnabled(false);
        GameObject* trunk = GameObject::Create("TreeBody", go->transform());
        trunk->transform()->SetLocalPosition(Vector3(0, 2.5f, 0));
        tree->treeBodyRb = trunk->AddComponent<engine::Rigidbody>();
        tree->treeBodyRb->SetMass(60);
        // While the tree stands, its trunk is kinematic and the colliders of base and trunk are
        // off. What remains to be touched is the trigger box above.
        tree->treeBodyRb->SetIsKinematic(true);
        auto* trunkBox = trunk->AddComponent<engine::BoxCollider>();
        trunkBox->SetSize(Vector3(0.7f, 4, 0.7f));
        trunkBox->SetEnabled(false);
        tree->treeBodyCollider = trunkBox;
        // Called after the type, the colliders and the body are assigned, so that the tree is
        // complete when it initialises.
        tree->Init();
        camp.env->availableTrees.emplace_back(tree);
        TreeListManager::List* lists[] = {&trees->Lv_0, &trees->Lv_1, &trees->Lv_2, &trees->Lv_3,
                                          &trees->Lv_4, &trees->Lv_5, &trees->Lv_6};
        // The level is used as an index without a check and must be from 0 to 6.
        lists[level]->emplace_back(tree);
        return tree;
    }

    // The body the bot's outfit shows.
    static Tarnwick::PlayerSkin* ShownSkin(PlayerAI* ai) {
        // Returns the first body that is active, or null if none is shown. Tests need it because
        // every bot carries one body per type.
        for (const auto& s : ai->_playerSkins)
            if (s && s->gameObject()->activeSelf()) return s.get();
        return nullptr;
    }

    // A fuel on the item layer, held still.
    Item* MakeItem(const Vector3& at, FuelID id = FuelID::Log) {
        Item* item = gm->objectPool.GetFuel(id, at);
        item->gameObject()->SetLayer(11);
        if (item->itemRb) item->itemRb->SetIsKinematic(true);
        // Items come from a pool, so one may return with the sphere it got here earlier. The check
        // keeps it from getting a second.
        if (!item->GetComponent<engine::SphereCollider>()) item->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        return item;
    }

    Camp camp;
    TreeListManager* trees = nullptr;
    BushListManager* bushes = nullptr;
};

}  // namespace bottest
