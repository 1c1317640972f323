// The map's cost per frame: the authored forest map against an empty map and against 1000 trees,
// with the allocations a steady frame makes (counted by the sanitizer's hooks when it is on); and the fixed step with ten trunks falling.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "content/scenes/MapData.h"
#include "content/scenes/Templates.h"
#include "content/scenes/WorldBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Data/GameDataLoader.h"
#include "game/core/Managers/GameManager.h"
#include "game/world/Tree/TreeScript.h"
#include "packages/core/FastPool/FastPoolManager.h"

#include "bench/MapWorld.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using benchsupport::Authored;
using benchsupport::World;


content::MapData Empty() {
    content::MapData map = Authored();
    map.walls.clear();
    map.items.clear();
    for (auto& c : map.chunks) {
        c.trees.clear();
        c.bushes.clear();
    }
    return map;
}

content::MapData ThousandTrees() {
    content::MapData map = Empty();
    for (int i = 0; i < 1000; ++i) {
        const float x = -110.0f + static_cast<float>(i % 40) * 5.5f, z = -110.0f + static_cast<float>(i / 40) * 9.0f;
        map.chunks[static_cast<std::size_t>(i % 7)].trees.push_back(
            {i % 2 ? TreeType::Small_Tree_1 : TreeType::Big_Tree_2, Vector3(x, 0, z)});
    }
    return map;
}

void Frames(benchmark::State& state, const content::MapData& map) {
    World world(map);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        world.app.Step(1.0f / 60);
        allocations += g_allocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

void BM_FrameEmptyMap(benchmark::State& state) { Frames(state, Empty()); }
void BM_FrameAuthoredMap(benchmark::State& state) { Frames(state, Authored()); }
void BM_Frame1000Trees(benchmark::State& state) { Frames(state, ThousandTrees()); }

// Ten trees felled at once; each iteration is one fixed step while their trunks fall and roll.
void BM_FixedStepTenFallingTrunks(benchmark::State& state) {
    World world(Empty());
    const float step = engine::Time::fixedDeltaTime();
    std::vector<GameObject*> wood;
    auto plant = [&] {
        for (GameObject* go : wood) engine::Object::DestroyImmediate(go);
        wood.clear();
        const auto* templ = Tarnwick::GameManager::Instance()->objectPool.Trees[0];
        for (int i = 0; i < 10; ++i) {
            GameObject* go = engine::Instantiate(templ);
            go->transform()->SetPosition(Vector3(-20.0f + 4.0f * static_cast<float>(i), 0, 12));
            auto* tree = go->GetComponent<TreeScript>();
            tree->Init();
            for (int hit = 0; hit < 5; ++hit) tree->ReceiveDamage(GlobalItemID::Axe_5, false);
            wood.push_back(go);
        }
    };
    plant();
    int steps = 0;
    for (auto _ : state) {
        world.app.Step(step);
        // The trunks break up 3 s after the fall: a new wood is felled before that.
        if (++steps % 100 == 0) {
            state.PauseTiming();
            plant();
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_FrameEmptyMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAuthoredMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame1000Trees)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedStepTenFallingTrunks)->Unit(benchmark::kMicrosecond);

}  // namespace
