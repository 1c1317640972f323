// Frame-loop costs of the component frame: tick list, event bus, routines, preferences flush.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/core/TickableManager/TickManager.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

using namespace engine;
using namespace Ostrel::Core;

namespace {
// The smallest useful tick body, so the measured time is mostly dispatch.
struct Tick : TickableBehaviour {
    float total = 0;
    void OnTickableUpdated(float dt) override { total += dt; }
};
struct Fuel : GameEvent {
    int amount = 1;
};
struct FuelListener : Component {
    int sum = 0;
    void OnFuel(Fuel& f) { sum += f.amount; }
};

void BM_FrameWith1000Tickables(benchmark::State& state) {
    Application app;
    GameObject::Create("UpdateManager")->AddComponent<TickManager>();
    // Each tickable sits on its own object, and three frames run untimed before the measurement
    // starts.
    for (int i = 0; i < 1000; ++i) GameObject::Create("t")->AddComponent<Tick>();
    app.RunFrames(3);
    for (auto _ : state) app.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith1000Tickables);

void BM_RaiseTo20Listeners(benchmark::State& state) {
    Application app;
    auto& bus = EventManager::Instance();
    for (int i = 0; i < 20; ++i) {
        auto* l = GameObject::Create("l")->AddComponent<FuelListener>();
        bus.AddListener<Fuel>(l, &FuelListener::OnFuel);
    }
    Fuel fuel;
    // One event object is reused for every raise, so building it is not part of the measured time.
    for (auto _ : state) bus.Raise(fuel);
    // The bus is reached through Instance() and is not owned by app, so the listeners are taken
    // off while their components still exist.
    bus.RemoveAllListener();
}
BENCHMARK(BM_RaiseTo20Listeners);

Routine WaitForever() {
    // At 1/60 s a step, 1000 s is about 60000 steps, so nearly every measured frame finds the
    // routines still waiting. The loop starts a new wait when one ends, so a routine never
    // finishes.
    for (;;) co_await WaitForSeconds{1000.0f};
}

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
    Application app;
    for (int i = 0; i < 10000; ++i) app.routines().Start(WaitForever());
    for (auto _ : state) app.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith10000WaitingRoutines);

void BM_PreferencesFlush60Keys(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "emberwood-bench-prefs";
    // Clears what an interrupted run may have left, so the store starts in an empty folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The inner scope destroys the store before its folder is removed.
        SqlitePreferencesStore store(dir);
        int round = 0;
        for (auto _ : state) {
            ++round;
            // Gives every key a new value each round: key5 gets 105, then 205. As k stays below
            // 100, rounds never share a value. Building the key strings is part of the measured
            // time.
            for (int k = 0; k < 60; ++k) store.SetInt("key" + std::to_string(k), round * 100 + k);
            store.Flush();
        }
    }
    std::filesystem::remove_all(dir);
}
// Target: at most 0.15 ms wall (a commit that waits for no disk sync).
BENCHMARK(BM_PreferencesFlush60Keys)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace
