// One in-game day (144 s at 1/60) of the game scene with the hardy survivor idle by the fire,
// simulation only (no window), on one core. Panels that would wait for a tap (the first day's
// tutorial) are closed as they open and ad breaks are off, so every frame is a running frame.
// Reported: us a frame (the iteration time divided by its frames), allocations a frame, how many
// frames allocated at all, and how many steady frames did: a steady frame sees no physics event
// (a new pair met, a collider or body entering or leaving the world: a bot chops a tree, a log
// comes from its pool), takes no new small blocks from the heap, and does not follow such a frame.
// Targets: at most 150 us a frame, no allocating steady frame once the scene is warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "content/scenes/ContentScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/memory/BlockLists.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kDayFrames = 144 * 60;

// What changes when the physics meets something for the first time or an object joins or leaves it.
struct PhysicsMark {
    long long pairs = 0;
    std::size_t colliders = 0, parked = 0, bodies = 0, blocks = 0;
    static PhysicsMark Of(const engine::detail::WorldImpl& w) {
        return {w.pairsMet, w.colliders.size(), w.parked.size(), w.bodies.size(), engine::memory::BlocksFromHeap()};
    }
    bool operator==(const PhysicsMark&) const = default;
};

void BM_HeadlessDayIdleByTheFire(benchmark::State& state) {
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
    engine::PlayerPrefs::SetString("st", R"({"atk":0.0,"hp":100000.0,"speed":8.0,"hunger":100000.0})");
    engine::AnalyticsSdk::Reset();
    engine::AnalyticsSdk::settings().writeFile = false;
    engine::RemoteConfigSdk::Reset();
    engine::AdMediationSdk::Reset();
    PanelRegistry::SetAutoClose(true);
    {
        engine::Application app;
        content::RegisterScenes();
        app.LoadSceneNow(0);
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene()->buildIndex() != 1; ++i) app.RunFor(0.1, 0.05f);
        if (!Tarnwick::GameController::Instance()) {
            state.SkipWithError("no game scene");
            PanelRegistry::SetAutoClose(false);
            return;
        }
        if (UIMainManager* root = UIMainManager::Instance(); root && root->adsBonusRewardPanel) {
            root->adsBonusRewardPanel->isSkipInter = true;
            root->adsBonusRewardPanel->StopCrtShowInterPopup();
        }
        const engine::detail::WorldImpl& physics = engine::PhysicsWorld::Get()->impl();
        // Warm: a whole day first, so each pool and buffer has met its largest use.
        app.RunFrames(kDayFrames, kDt);
        long frames = 0, allocations = 0, allocatingFrames = 0, mostInAFrame = 0, steadyFrames = 0,
             steadyAllocating = 0, pausedFrames = 0;
        double seconds = 0;
        for (auto _ : state) {
            bool afterEvent = false;
            const auto start = std::chrono::steady_clock::now();
            for (int f = 0; f < kDayFrames; ++f) {
                const PhysicsMark mark = PhysicsMark::Of(physics);
                const long before = g_allocations.load(std::memory_order_relaxed);
                app.Step(kDt);
                const long made = g_allocations.load(std::memory_order_relaxed) - before;
                allocations += made;
                allocatingFrames += made > 0 ? 1 : 0;
                mostInAFrame = std::max(mostInAFrame, made);
                pausedFrames += engine::Time::timeScale() == 0 ? 1 : 0;
                const bool event = !(PhysicsMark::Of(physics) == mark);
                if (!event && !afterEvent) {
                    ++steadyFrames;
                    steadyAllocating += made > 0 ? 1 : 0;
                }
                afterEvent = event;
            }
            frames += kDayFrames;
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += took;
            state.SetIterationTime(took);
        }
        const double n = static_cast<double>(std::max(1L, frames));
        state.counters["frames"] = n;
        state.counters["us_per_frame"] = seconds * 1e6 / n;
        state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
        state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
        state.counters["most_in_a_frame"] = static_cast<double>(mostInAFrame);
        state.counters["steady_frames"] = static_cast<double>(steadyFrames);
        state.counters["steady_allocating_frames"] = static_cast<double>(steadyAllocating);
        state.counters["paused_frames"] = static_cast<double>(pausedFrames);
    }
    PanelRegistry::SetAutoClose(false);
    engine::PlayerPrefs::SetStore(nullptr);
}
BENCHMARK(BM_HeadlessDayIdleByTheFire)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
