// One in-game day (144 s at 1/60) of the game scene with the hardy survivor idle by the fire,
// simulation only (no window), on one core. Reported: us a frame (the iteration time divided by
// its frames) and allocations: per frame, and how many frames allocated at all.
// Targets: at most 150 us a frame, no allocating frame once the scene is warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "content/scenes/ContentScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kDayFrames = 144 * 60;

void BM_HeadlessDayIdleByTheFire(benchmark::State& state) {
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
    engine::PlayerPrefs::SetString("st", R"({"atk":0.0,"hp":100000.0,"speed":8.0,"hunger":100000.0})");
    engine::AnalyticsSdk::Reset();
    engine::AnalyticsSdk::settings().writeFile = false;
    engine::RemoteConfigSdk::Reset();
    engine::AdMediationSdk::Reset();
    {
        engine::Application app;
        content::RegisterScenes();
        app.LoadSceneNow(0);
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene()->buildIndex() != 1; ++i) app.RunFor(0.1, 0.05f);
        if (!Tarnwick::GameController::Instance()) {
            state.SkipWithError("no game scene");
            return;
        }
        // Warm: a whole day first, so each pool and buffer has met its largest use.
        app.RunFrames(kDayFrames, kDt);
        long frames = 0, allocations = 0, allocatingFrames = 0, mostInAFrame = 0;
        double seconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            for (int f = 0; f < kDayFrames; ++f) {
                const long before = g_allocations.load(std::memory_order_relaxed);
                app.Step(kDt);
                const long made = g_allocations.load(std::memory_order_relaxed) - before;
                allocations += made;
                allocatingFrames += made > 0 ? 1 : 0;
                mostInAFrame = std::max(mostInAFrame, made);
            }
            frames += kDayFrames;
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += took;
            state.SetIterationTime(took);
        }
        const double n = static_cast<double>(std::max(1L, frames));
        state.counters["frames"] = n;
        state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
        state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
        state.counters["most_in_a_frame"] = static_cast<double>(mostInAFrame);
        state.counters["us_per_frame"] = seconds * 1e6 / n;
    }
    engine::PlayerPrefs::SetStore(nullptr);
}
BENCHMARK(BM_HeadlessDayIdleByTheFire)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
