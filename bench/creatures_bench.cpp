// One night frame of the game scene: the wolf hunting the survivor and 100 creatures of a woken
// guard zone, simulation only (no window), on one core; then the same with five working bots.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/scenes/ContentScenes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossController.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/MixedZone.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The night frame with `bots` working bots (the scene's own are sent back to the pool first).
void NightFrame(benchmark::State& state, int bots) {
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
    engine::PlayerPrefs::SetInt("player_day", 3);
    engine::PlayerPrefs::SetString("st", R"({"atk":0.0,"hp":100000000.0,"speed":8.0,"hunger":100000000.0})");
    engine::AnalyticsSdk::Reset();
    engine::AnalyticsSdk::settings().writeFile = false;
    engine::RemoteConfigSdk::Reset();
    engine::AdMediationSdk::Reset();
    {
        engine::Application app;
        PanelRegistry::SetAutoClose(true);  // the tutorials would pause the night until tapped
        engine::Random::InitState(20261227);  // the same night each run
        content::RegisterScenes();
        app.LoadSceneNow(0);
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene()->buildIndex() != 1; ++i) app.RunFor(0.1, 0.05f);
        auto* hub = Tarnwick::GameController::Instance();
        if (!hub || !hub->_timeController || !hub->BossController) {
            state.SkipWithError("no game scene");
            return;
        }
        for (int i = 0; i < 1200 && !hub->_timeController->nightEventsStarted; ++i) app.RunFor(0.1, 0.05f);

        // A zone of 100 creatures around the survivor, woken.
        const Vector3 at(-20, 0, -50);
        GuardZone* zone = testsupport::BuildMixedZone("BenchZone", at, 40, 100);
        // Out of the boss safe zone and into the zone: the wolf comes, the zone wakes.
        hub->_pThirdPersonController->transform()->SetPosition(at + Vector3(0, 1, 0));
        app.RunFor(2, 1.0f / 60.0f);
        int alive = 0;
        for (const auto& e : zone->enemyList) alive += e && e->gameObject()->activeSelf();
        if (alive < 100 || !hub->BossController->spawned) {
            state.SkipWithError(alive < 100 ? "the zone did not wake" : "the wolf did not come");
            return;
        }
        AISpawnManager* spawner = hub->_spawnManager.get();
        if (!spawner) {
            state.SkipWithError("no bot spawner");
            return;
        }
        for (const auto& ai : spawner->activeAIs)
            if (ai && ai->gameObject()->activeSelf()) Tarnwick::GameManager::Instance()->objectPool.DestroyPlayerAI(ai->gameObject());
        for (int i = 0; i < bots; ++i) spawner->SpawnAI();
        app.RunFor(5, 1.0f / 60.0f);  // the bots' pools, paths and states warm up
        long allocations = 0, frames = 0;
        for (auto _ : state) {
            const long before = g_allocations.load();
            app.Step(1.0f / 60.0f);
            allocations += g_allocations.load() - before;
            ++frames;
        }
        state.counters["creatures"] = alive;
        state.counters["bots"] = spawner->AliveCount();
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    }
    PanelRegistry::SetAutoClose(false);
    engine::PlayerPrefs::SetStore(nullptr);
}
void BM_NightFrameWithWolfAndZoneCreatures(benchmark::State& state) { NightFrame(state, 0); }
void BM_NightFrameWithBots(benchmark::State& state) { NightFrame(state, 5); }
BENCHMARK(BM_NightFrameWithWolfAndZoneCreatures)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_NightFrameWithBots)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
