// Physics costs at the game's scale: ground probes and lines of sight, triggers around the camp with
// creatures moving through them, and the player's capsule mover.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

using namespace engine;

namespace {

// 200 x 200 m height field, 300 static boxes (trees, rocks), 50 trigger spheres of radius 3.
struct Level {
    // As a member it is built before the constructor body creates any object, and it lives as long
    // as the level.
    Application app;

    explicit Level(bool withTriggers = true) {
        // 129 samples a side make 128 cells, each 200 / 128 = 1.5625 m wide.
        constexpr int n = 129;
        std::vector<float> heights(n * n);
        // Samples are stored row by row along z, and the formula keeps each one between 0 and 1.
        // With a size of 2 in y and the object at y = -2, the ground lies between -2 and 0. The
        // corner at -100 centres the field on the origin.
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                heights[static_cast<std::size_t>(z * n + x)] = 0.5f + 0.5f * std::sin(x * 0.15f) * std::cos(z * 0.11f);
        GameObject* land = GameObject::Create("Land");
        land->transform()->SetPosition({-100, -2, -100});
        land->AddComponent<TerrainCollider>()->SetHeights(n, n, std::move(heights), {200, 2, 200});
        for (int i = 0; i < 300; ++i) {
            GameObject* g = GameObject::Create("Tree");
            // 20 columns 9 m apart and 15 rows 12 m apart, so x runs from -90 to 81 and z from -90
            // to 78. The boxes are 4 high around y = 1 and reach from -1 to 3, which puts them in
            // the way of the sight rays at height 1.
            g->transform()->SetPosition({-90.0f + float(i % 20) * 9.0f, 1, -90.0f + float(i / 20) * 12.0f});
            g->AddComponent<BoxCollider>()->SetSize({0.8f, 4, 0.8f});
        }
        if (!withTriggers) return;
        for (int i = 0; i < 50; ++i) {
            GameObject* g = GameObject::Create("Zone");
            // A grid of 10 by 5, with x from -60 to 57 and z from -60 to 44.
            g->transform()->SetPosition({-60.0f + float(i % 10) * 13.0f, 1, -60.0f + float(i / 10) * 26.0f});
            auto* s = g->AddComponent<SphereCollider>();
            s->SetRadius(3);
            s->SetIsTrigger(true);
        }
    }
};

void BM_Raycast1000(benchmark::State& state) {
    Level level;
    // One untimed step, so the level's first step stays out of the ray figures.
    level.app.Step(0.02f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // 50 columns and 20 rows of start points spread over the field. As 50 is even, a
            // column is either all probes or all sight lines, 500 of each per iteration. A probe
            // from y = 3 with length 5 ends at -2, the lowest the ground can be.
            float x = -95.0f + float(i % 50) * 3.8f, z = -95.0f + float(i / 50) * 9.5f;
            RaycastHit hit;
            if (i % 2 == 0)
                hits += Physics::Raycast({x, 3, z}, {0, -1, 0}, hit, 5.0f);  // ground probe
            else
                hits += Physics::Raycast({x, 1, z}, {1, 0, 0.3f}, hit, 30.0f);  // line of sight
        }
    }
    // Using the sum keeps the compiler from dropping the queries.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

// One fixed step: 20 kinematic creatures walking circles through the 50 triggers, contacts dispatched.
void BM_TriggersFixedStep(benchmark::State& state) {
    Level level;
    std::vector<Transform*> movers;
    for (int i = 0; i < 20; ++i) {
        GameObject* g = GameObject::Create("Creature");
        g->AddComponent<SphereCollider>()->SetRadius(0.5f);
        g->AddComponent<Rigidbody>()->SetIsKinematic(true);
        movers.push_back(g->transform());
    }
    PhysicsWorld* world = PhysicsWorld::Find();
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            // Creature i circles at 0.5 radians a second, starting i radians round. Radii run from
            // 10 m to 57.5 m, so one 0.02 s step moves the innermost by about 0.1 m and the
            // outermost by about 0.58 m, and creatures keep entering and leaving the zones.
            float a = t * 0.5f + float(i);
            float r = 10.0f + float(i) * 2.5f;
            movers[i]->SetPosition({r * std::cos(a), 1, r * std::sin(a)});
        }
        // The world is driven directly, so no other part of a frame is timed. The contacts are
        // dispatched after the step that finds them, and both calls count.
        world->Simulate(0.02f);
        world->DispatchContacts();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriggersFixedStep)->Unit(benchmark::kMicrosecond);

// The same step when each creature also carries a sensor trigger of radius 5 (sight, attack range):
// body triggers are tested against static colliders, the height field included.
void BM_BodyTriggersOverTerrain(benchmark::State& state) {
    Level level;
    std::vector<Transform*> movers;
    for (int i = 0; i < 20; ++i) {
        GameObject* g = GameObject::Create("Creature");
        g->AddComponent<SphereCollider>()->SetRadius(0.5f);
        g->AddComponent<Rigidbody>()->SetIsKinematic(true);
        // The sensor has no Rigidbody of its own; as a child it moves with the creature's body.
        GameObject* sensor = GameObject::Create("Sight", g->transform());
        auto* s = sensor->AddComponent<SphereCollider>();
        s->SetRadius(5);
        s->SetIsTrigger(true);
        movers.push_back(g->transform());
    }
    PhysicsWorld* world = PhysicsWorld::Find();
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            float a = t * 0.5f + float(i);
            float r = 10.0f + float(i) * 2.5f;
            // The same circles as in BM_TriggersFixedStep, so the difference between the two
            // results is the cost of the sensors.
            movers[i]->SetPosition({r * std::cos(a), 1, r * std::sin(a)});
        }
        world->Simulate(0.02f);
        world->DispatchContacts();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BodyTriggersOverTerrain)->Unit(benchmark::kMicrosecond);

// A fixed step with nothing moving among 2000 static colliders: the cost of noticing that none moved.
void BM_IdleStep2000Statics(benchmark::State& state) {
    Application app;
    GameObject* chunk = GameObject::Create("Chunk");
    for (int i = 0; i < 2000; ++i) {
        GameObject* g = GameObject::Create("Tree", chunk->transform());
        // 50 columns and 40 rows 4 m apart under one parent. There is no terrain, no trigger and
        // no body here, and the loop never touches a transform, so the whole step is overhead.
        g->transform()->SetLocalPosition({float(i % 50) * 4.0f, 0, float(i / 50) * 4.0f});
        g->AddComponent<BoxCollider>()->SetSize({0.8f, 4, 0.8f});
    }
    PhysicsWorld* world = PhysicsWorld::Find();
    for (auto _ : state) {
        world->Simulate(0.02f);
        world->DispatchContacts();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleStep2000Statics)->Unit(benchmark::kMicrosecond);

// The player's per-frame Move: walking over the height field between the trees, with gravity.
void BM_CharacterMove(benchmark::State& state) {
    // Without the trigger zones, so the mover meets only terrain and trees.
    Level level(false);
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 2, 0});
    auto* cc = player->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    level.app.Step(0.02f);
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        // The heading turns by 0.3 radians a second at 8 m/s, an unobstructed circle of 8 / 0.3,
        // about 27 m in radius. Starting from the origin it reaches about z = 53, well inside the
        // field, however many iterations run.
        Vector3 dir(std::cos(t * 0.3f), 0, std::sin(t * 0.3f));
        // Move takes a displacement, not a speed: 0.16 m forward and 0.04 m down per step. The
        // downward part is constant and does not build up like a real fall.
        cc->Move(dir * (8.0f * 0.02f) + Vector3(0, -2.0f * 0.02f, 0));
    }
    benchmark::DoNotOptimize(cc->isGrounded());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

}  // namespace
