// Navigation costs on a 200 m forest map: the mesh build at scene load, and agents walking per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSourceGeometry.h"

namespace {

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::Vector3;

constexpr float kMapSize = 200.0f;

// Ground plus 300 solid trunks and rocks in a fixed layout.
void MakeForest() {
    engine::Random::InitState(7);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.1f, 0});
    ground->AddComponent<engine::NavMeshSourceGeometry>()->SetBox(Vector3::zero(), {kMapSize, 0.2f, kMapSize});
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("Tree");
        const float h = kMapSize * 0.48f;
        g->transform()->SetPosition({engine::Random::Range(-h, h), 1.5f, engine::Random::Range(-h, h)});
        auto* src = g->AddComponent<engine::NavMeshSourceGeometry>();
        const float w = engine::Random::Range(0.6f, 2.5f);
        src->SetBox(Vector3::zero(), {w, 3.0f, w});
        src->SetArea(NavMesh::NotWalkableArea);
    }
}

Vector3 RandomPoint() {
    const float h = kMapSize * 0.45f;
    return {engine::Random::Range(-h, h), 0.0f, engine::Random::Range(-h, h)};
}

// Scene-load cost of the mesh, built from scratch or loaded from its cache file.
void BM_BuildForestMesh(benchmark::State& state) {
    engine::Application app;
    MakeForest();
    engine::NavMeshBuildSettings settings;
    const std::filesystem::path cache = std::filesystem::temp_directory_path() / "navigation_bench.navcache";
    if (state.range(0)) {
        settings.cacheFile = cache.string();
        NavMesh::Build(settings);
    }
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(settings));
    if (state.range(0) && !NavMesh::lastBuildUsedCache()) state.SkipWithError("cache not used");
    std::filesystem::remove(cache);
}
BENCHMARK(BM_BuildForestMesh)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of N agents walking between random points; arrivals get a new destination.
void BM_AgentsPerFrame(benchmark::State& state) {
    engine::Application app;
    MakeForest();
    if (!NavMesh::Build({})) {
        state.SkipWithError("mesh build failed");
        return;
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* g = GameObject::Create("Agent");
        g->transform()->SetPosition(RandomPoint());
        auto* a = g->AddComponent<NavMeshAgent>();
        a->SetAvoidancePriority(engine::Random::Range(0, 100));
        if (state.range(1) == 0) a->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        a->SetDestination(RandomPoint());
        agents.push_back(a);
    }
    app.Step(1.0f / 60.0f);
    for (auto _ : state) {
        for (NavMeshAgent* a : agents)
            if (a->isOnNavMesh() && a->remainingDistance() < 0.5f) a->SetDestination(RandomPoint());
        app.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AgentsPerFrame)
    ->ArgNames({"agents", "avoidance"})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({100, 0})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
