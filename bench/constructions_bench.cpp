// Constructions on the authored map, in the game scene with its SQLite store.
// BM_PutDownFrame: G pressed on a free ghost and the frame that follows (a warm pool, one flush of
// the store, one carve of the mesh). Target: under 3 ms.
// BM_SettledFrame/N: a frame with N saved constructions standing, settled; the difference between
// N = 30 and N = 0 is what they add. Target: under 0.02 ms a frame, no allocation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "content/scenes/ContentScenes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/ProductID.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Construction/FakeContruction.h"
#include "game/player/Construction/PlayerContruction.h"
#include "game/player/Inventory/InventoryItem.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/world/Constructions/Bed.h"
#include "game/world/Constructions/ProductManager.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The game scene on a fresh SQLite folder, with `pdm` as the saved constructions.
class Game {
public:
    explicit Game(const std::string& pdm) {
        dir_ = std::filesystem::temp_directory_path() / ("constructions-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Paths::SetDataDir(dir_);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::SqlitePreferencesStore>(dir_));
        engine::PlayerPrefs::SetString("st", R"({"atk":0.0,"hp":100000.0,"speed":8.0,"hunger":100000.0})");
        if (!pdm.empty()) engine::PlayerPrefs::SetString("PdM", pdm);
        engine::AnalyticsSdk::Reset();
        engine::AnalyticsSdk::settings().writeFile = false;
        engine::RemoteConfigSdk::Reset();
        engine::AdMediationSdk::Reset();
        app_ = std::make_unique<engine::Application>();
        PanelRegistry::SetAutoClose(true);  // the first day's tutorial pauses the run until tapped
        engine::Random::InitState(7);  // the same run with and without constructions
        content::RegisterScenes();
        app_->LoadSceneNow(0);
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene()->buildIndex() != 1; ++i) app_->RunFor(0.1, 0.05f);
        hub = Tarnwick::GameController::Instance();
    }
    ~Game() {
        app_->Shutdown();
        app_.reset();
        PanelRegistry::SetAutoClose(false);
        engine::PlayerPrefs::SetStore(nullptr);
        std::filesystem::remove_all(dir_);
    }
    void Frames(int n) { app_->RunFrames(n, kDt); }
    void Step() { app_->Step(kDt); }

    Tarnwick::GameController* hub = nullptr;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Application> app_;
};

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PutDownFrame(benchmark::State& state) {
    Game game("");
    Tarnwick::GameController* hub = game.hub;
    if (!hub) {
        state.SkipWithError("no game scene");
        return;
    }
    PlayerContruction* placement = hub->_contruction.get();
    ::PlayerInventory* inventory = hub->PlayerInventory();
    ProductManager* registry = hub->productManager.get();
    auto& pool = Tarnwick::GameManager::Instance()->objectPool;
    // In a clearing, facing along x, with beds in the bag.
    hub->_pThirdPersonController->transform()->SetPosition({-8, 1, 17});
    hub->_pThirdPersonController->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    inventory->AddContruction(std::make_shared<Tarnwick::InventoryItem>(
        Tarnwick::InventoryItem{ItemType::Product, GlobalItemID::Bed_1, 1000}));
    game.Frames(30);

    // The bed just put down goes back to the pool and off the record, so each press finds the same
    // free ground and the store the same size.
    auto takeBack = [&] {
        for (Bed* bed : engine::FindObjectsOfType<Bed>()) {
            if (!bed->gameObject()->activeInHierarchy()) continue;
            registry->RemoveProduct(ProductID::Bed_1, bed->transform()->position(), 0.001f);
            pool.DestroyContruction(GlobalItemID::Bed_1, bed->gameObject());
        }
        game.Frames(3);
    };
    auto press = [&] {
        placement->PutContructionOnGround();
        game.Step();
    };
    press();  // the first press makes the pool's bed and the landing puff
    takeBack();

    long allocations = 0, presses = 0;
    for (auto _ : state) {
        FakeContruction* ghost = placement->CurrFake.get();
        if (!ghost || ghost->Blocked()) {
            state.SkipWithError("the ghost is not free");
            return;
        }
        const long before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        press();
        state.SetIterationTime(Since(start));
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++presses;
        state.PauseTiming();
        takeBack();
        state.ResumeTiming();
    }
    state.counters["allocs_per_press"] = presses ? static_cast<double>(allocations) / static_cast<double>(presses) : 0;
}
BENCHMARK(BM_PutDownFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// N constructions of every kind in turn, on a grid inside the first wall ring.
std::string Saved(int n) {
    static const int kinds[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 20, 55, 57};
    std::string out;
    for (int i = 0; i < n; ++i) {
        const int x = -1400 + (i % 6) * 400, z = 600 + (i / 6) * 300;
        if (!out.empty()) out += ',';
        out += std::to_string(kinds[i % 13]) + ',' + std::to_string(x) + ",0," + std::to_string(z) + ",0";
    }
    return out;
}

constexpr int kFramesPerIteration = 1200;

// The timed frames, apart from the set-up's, so an instruction count can collect only these
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedSettledFrames*').
[[gnu::noinline]] void TimedSettledFrames(Game& game) { game.Frames(kFramesPerIteration); }

void BM_SettledFrame(benchmark::State& state) {
    Game game(Saved(static_cast<int>(state.range(0))));
    if (!game.hub) {
        state.SkipWithError("no game scene");
        return;
    }
    // Settled: past the first midnight, where the plots first grow their food, the cage its pig and
    // the drills their cans, and the beds move the day on; then ten seconds for what was made to come
    // to rest. The next midnight comes long after the timed frames.
    Hollowmere::TimeController* clock = game.hub->_timeController.get();
    if (!clock) {
        state.SkipWithError("no clock");
        return;
    }
    const int firstDay = clock->day;
    for (int i = 0; i < 20000 && clock->day == firstDay; ++i) game.Step();
    if (clock->day == firstDay) {
        state.SkipWithError("no midnight");
        return;
    }
    game.Frames(600);
    long allocations = 0, frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        TimedSettledFrames(game);
        const double took = Since(start);
        state.SetIterationTime(took);
        seconds += took;
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        frames += kFramesPerIteration;
    }
    const double n = static_cast<double>(frames ? frames : 1);
    state.counters["us_per_frame"] = seconds * 1e6 / n;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
}
BENCHMARK(BM_SettledFrame)->Arg(0)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
