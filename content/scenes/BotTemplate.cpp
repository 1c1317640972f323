#include "content/scenes/BotTemplate.h"

#include "content/scenes/CreatureTemplates.h"
#include "content/scenes/PlayerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TextMesh.h"
#include "game/core/Configs/ObjectPool.h"
#include "game/core/Item/GameEnum.h"
#include "game/creatures/PlayerAI/AISight.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/player/CharacterController/PlayerAnimation.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/Skin/PlayerSkin.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {
// The player's layer: the survivor's ground probe, camera ray and bullets pass it.
constexpr int kBotLayer = 6;

template <class T>
T* OwnBody(GameObject* go) {
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    return go->AddComponent<T>();
}

// The hand box of a bot's body reaches 3 m ahead: the bot stops that far from a tree's mesh point.
void ArmBotBody(Tarnwick::PlayerSkin& skin, PlayerAI* ai, Tarnwick::pThirdPersonAction* action) {
    GameObject* box = GameObject::Create("HitBox", skin.transform());
    box->SetLayer(kBotLayer);
    box->transform()->SetLocalPosition(Vector3(0, 1.0f, 1.7f));
    auto* trigger = OwnBody<engine::BoxCollider>(box);
    trigger->SetIsTrigger(true);
    trigger->SetSize(Vector3(1.4f, 1.6f, 3.4f));
    trigger->SetEnabled(false);  // closed until a swing's hit frame
    auto* hitBox = box->AddComponent<Tarnwick::PlayerTakeDamage>();
    hitBox->attackCollider = trigger;
    hitBox->playerAI = ai;
    auto* events = skin.gameObject()->AddComponent<Tarnwick::PlayerAnimation>();
    events->playerTakeDamage = hitBox;
    events->actions = action;
}

GameObject* BuildBot() {
    GameObject* go = GameObject::Create("PlayerAI");
    go->SetTag("AI");
    go->SetLayer(kBotLayer);
    auto* capsule = OwnBody<engine::CapsuleCollider>(go);
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter(Vector3(0, 0.9f, 0));
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.5f);
    agent->SetHeight(1.8f);
    agent->SetStoppingDistance(1);  // below the arrivals of 2 and 3 the states test
    agent->SetSpeed(8);
    agent->SetAcceleration(24);
    agent->SetAngularSpeed(360);
    auto* action = go->AddComponent<Tarnwick::pThirdPersonAction>();
    auto* ai = go->AddComponent<PlayerAI>();
    ai->_agent = agent;
    ai->_action = action;
    action->AIAction = ai;
    ai->_currentAxe = WeaponID::Axe_1;
    ai->_currentWP = WeaponID::Axe_1;
    ai->_currentLH = WeaponID::None;

    for (const auto& e : EnumEntries<PlayerType>()) {
        Tarnwick::PlayerSkin* skin = AddBodyModel(go->transform(), e.value, nullptr);
        ArmBotBody(*skin, ai, action);
        skin->ActiveWeapon(ai->_currentWP);
        ai->_playerSkins.emplace_back(skin);
    }
    action->CollectAnimators();

    GameObject* label = GameObject::Create("Name", go->transform());
    label->transform()->SetLocalPosition(Vector3(0, 2.6f, 0));
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetCharacterSize(1);  // drawn at a fixed screen size of 18 px
    text->SetFontSize(18);
    ai->_name = text;

    // The sight hears nothing it acts on: on the senses' layer it meets only the players, not
    // every tree and item the bot walks past.
    GameObject* sight = GameObject::Create("Sight", go->transform());
    sight->SetLayer(kCreatureSenseLayer);
    sight->transform()->SetLocalPosition(Vector3(0, 0.9f, 0));
    auto* sphere = OwnBody<engine::SphereCollider>(sight);
    sphere->SetIsTrigger(true);
    sphere->SetRadius(1.5f);
    sight->AddComponent<AISight>()->AI = ai;
    return go;
}
}  // namespace

void AuthorBotTemplate(ObjectPool& pool) {
    const engine::Prefab* p = engine::Resources::LoadPrefab("PlayerAI");
    pool.PlayerAI = p ? p : engine::Resources::RegisterPrefab("PlayerAI", [] { return BuildBot(); });
}

}  // namespace content
