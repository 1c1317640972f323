#pragma once
// A headless scene for creatures: the shipped tables, a pool, the hub with the clock, the level,
// the children's manager and a player, a flat navigation mesh, and creatures built by hand.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Others/Outline.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/Enemy/EnemyAttackRange.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/GuardZone/GuardZoneSensor.h"
#include "game/creatures/MissingKid/KidManager.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Level/LevelManager.h"
#include "game/player/Level/PlayerLevel.h"
#include "packages/core/TickableManager/TickManager.h"
#include "tests/game/world/WorldFixture.h"

namespace creaturetest {

class CreatureTest : public worldtest::WorldTest {
protected:
    // The manager with the shipped tables, the pool, the hub and its partners, and a flat mesh of
    // `ground` metres around the origin.
    void SetUpScene(float ground = 80) {
        MakeManager();
        MakePoolManager();
        engine::GameObject::Create("Ticks")->AddComponent<Ostrel::Core::TickManager>();
        MakeHub();
        auto child = [&](const char* name) { return engine::GameObject::Create(name, hub->transform()); };
        clock = child("Clock")->AddComponent<Hollowmere::TimeController>();
        hub->_timeController = clock;
        hub->LevelManager = child("Level")->AddComponent<LevelManager>();
        level = child("PlayerLevel")->AddComponent<PlayerLevel>();
        level->RequiredXP = 1000000;
        hub->playerLevel = level;
        kids = child("Kids")->AddComponent<KidManager>();
        hub->kidManager = kids;
        player = engine::GameObject::Create("Player");
        player->SetTag("Player");
        player->SetActive(false);  // its own update stays out of these tests
        controller = player->AddComponent<Tarnwick::pThirdPersonController>();
        playerCollider = player->AddComponent<engine::CapsuleCollider>();
        hub->_pThirdPersonController = controller;
        BuildMesh(ground);
    }

    static void BuildMesh(float ground) {
        engine::NavMeshBuildSource plane;
        const float g = ground * 0.5f;
        plane.vertices = {{-g, 0, -g}, {g, 0, -g}, {g, 0, g}, {-g, 0, g}};
        plane.indices = {0, 2, 1, 0, 3, 2};
        engine::NavMeshBuildSettings s;
        s.cellSize = 0.3f;
        s.cellHeight = 0.2f;
        std::vector<engine::NavMeshBuildSource> sources{plane};
        ASSERT_TRUE(engine::NavMesh::Build(s, sources));
    }

    // A template "name" of kind T with an agent, a health bar, an outline and (for fighters) an
    // attack-range trigger; `setup` runs last.
    template <class T>
    const engine::Prefab* KindTemplate(const std::string& name, EnemyID id, std::function<void(T&)> setup = {}) {
        return engine::Resources::RegisterPrefab(name, [name, id, setup] {
            auto* go = engine::GameObject::Create(name);
            go->SetTag("Enemy");
            go->SetLayer(8);
            T* e = go->AddComponent<T>();
            e->enemyID = e->otherID = id;
            auto* rb = go->AddComponent<engine::Rigidbody>();
            rb->SetIsKinematic(true);
            go->AddComponent<engine::CapsuleCollider>();
            e->_agent = go->AddComponent<engine::NavMeshAgent>();
            e->_agent->SetStoppingDistance(0.5f);
            e->_outline = go->AddComponent<Outline>();
            auto* bar = engine::GameObject::Create("Bar", go->transform());
            e->HPBar = bar->AddComponent<engine::SpriteRenderer>();
            e->HPBar->SetSize(engine::Vector2(2.56f, 0.25f));
            e->HPBarParent = bar;
            bar->SetActive(false);
            auto* reach = engine::GameObject::Create("AtkRange", go->transform());
            auto* sphere = reach->AddComponent<engine::SphereCollider>();
            sphere->SetIsTrigger(true);
            auto* atk = reach->AddComponent<EnemyAttackRange>();
            atk->enemy = e;
            atk->range = sphere;
            e->atkRange = atk;
            if (setup) setup(*e);
            return go;
        });
    }

    // Every EnemyID slot of the pool gets a template of kind T carrying that id.
    template <class T>
    void FillPool(const std::string& prefix = "Kind") {
        gm->objectPool.enemy.clear();
        for (const auto& e : EnumEntries<EnemyID>())
            gm->objectPool.enemy.push_back(KindTemplate<T>(prefix + std::string(e.name), e.value));
    }

    // A zone at `at` with its sensor, holding one creature per id.
    GuardZone* MakeZone(const engine::Vector3& at, std::vector<EnemyID> ids, float radius = 15) {
        auto* go = engine::GameObject::Create("Zone");
        go->transform()->SetPosition(at);
        auto* zone = go->AddComponent<GuardZone>();
        zone->patrolRadius = radius;
        for (EnemyID id : ids) zone->enemySpawn.push_back({id});
        auto* s = engine::GameObject::Create("Sensor", go->transform());
        auto* sensor = s->AddComponent<GuardZoneSensor>();
        sensor->guardZone = zone;
        zone->sensor = sensor;
        return zone;
    }

    // The player's arrival at and departure from a zone (its sensor and its own sphere).
    void Arrive(GuardZone& zone) {
        zone.sensor->OnTriggerEnter(playerCollider);
        zone.OnTriggerEnter(playerCollider);
    }
    void Leave(GuardZone& zone) {
        zone.OnTriggerExit(playerCollider);
        zone.sensor->OnTriggerExit(playerCollider);
    }

    int ActiveCount(const GuardZone& zone) const {
        int n = 0;
        for (const auto& e : zone.enemyList) n += e && e->gameObject()->activeSelf();
        return n;
    }

    Hollowmere::TimeController* clock = nullptr;
    PlayerLevel* level = nullptr;
    KidManager* kids = nullptr;
    engine::GameObject* player = nullptr;
    Tarnwick::pThirdPersonController* controller = nullptr;
    engine::CapsuleCollider* playerCollider = nullptr;
};

}  // namespace creaturetest
