// A cup award's leaderboard work inside one frame: the rebuild of 31 rows and their save to the
// SQLite preferences store with one flush. Target: under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/LeaderBoard/LeaderBoardManager.h"

using namespace engine;

namespace {

void BM_AddPlayerCups(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("ui-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    PlayerPrefs::SetStore(std::make_unique<SqlitePreferencesStore>(dir));
    {
        Application app;
        Tarnwick::GameManager* gm = nullptr;
        {
            Lifecycle::Batch batch;
            gm = GameObject::Create("GameManager")->AddComponent<Tarnwick::GameManager>();
        }
        auto* board = GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
        app.RunFrames(1, 1.0f / 60.0f);
        int cups = 600;
        for (auto _ : state) {
            gm->PlayerProfile()->Cup = cups;
            cups = cups == 600 ? 601 : 600;
            board->AddPlayerCups();
        }
        app.Shutdown();
    }
    PlayerPrefs::SetStore(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AddPlayerCups)->Unit(benchmark::kMicrosecond);

}  // namespace
