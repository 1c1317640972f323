// A cup award's leaderboard work inside one frame: the rebuild of 31 rows and their save to the
// SQLite preferences store with one flush; and, on the game scene with the board open, the same
// award refreshing the 31 shown rows and laying them out. Targets: under 1 ms; no row made after
// the first opening.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "content/scenes/ContentScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/core/Managers/GameManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Controllers/GameController.h"
#include "game/ui/LeaderBoard/LeaderBoardManager.h"
#include "game/ui/LeaderBoard/LeaderBoardPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"

using namespace engine;

namespace {

// Times the rebuild and the save against a real SQLite store in a temporary directory. The scene
// holds just a game manager and a leaderboard, so no panel or layout work enters the figure. The
// process id in the directory name keeps two benchmark processes running at once out of each
// other's files.
void BM_AddPlayerCups(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("ui-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    PlayerPrefs::SetStore(std::make_unique<SqlitePreferencesStore>(dir));
    {
        // The inner block destroys the application before the store is replaced and its directory
        // deleted, so nothing still running can write to files that are gone.
        Application app;
        Tarnwick::GameManager* gm = nullptr;
        {
            Lifecycle::Batch batch;
            gm = GameObject::Create("GameManager")->AddComponent<Tarnwick::GameManager>();
        }
        auto* board = GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardManager>();
        // One frame runs before the timing, which keeps first-frame work out of the result.
        app.RunFrames(1, 1.0f / 60.0f);
        int cups = 600;
        for (auto _ : state) {
            gm->PlayerProfile()->Cup = cups;
            // The value alternates 600, 601, 600 and so on, so two passes in a row never carry the
            // same cup count.
            cups = cups == 600 ? 601 : 600;
            board->AddPlayerCups();
        }
        app.Shutdown();
    }
    PlayerPrefs::SetStore(nullptr);
    std::filesystem::remove_all(dir);
}
// Reported in microseconds, so the 1 ms target reads as 1000.
BENCHMARK(BM_AddPlayerCups)->Unit(benchmark::kMicrosecond);

void BM_OpenBoardRefreshAndLayout(benchmark::State& state) {
    PlayerPrefs::SetStore(std::make_unique<MemoryPreferencesStore>());
    // The preferences are written before the application exists, so scene code that reads them
    // while loading already finds them.
    PlayerPrefs::SetString("st", R"({"atk":0.0,"hp":100000.0,"speed":8.0,"hunger":100000.0})");
    PlayerPrefs::SetInt("choosed_skin", 1);
    AnalyticsSdk::Reset();
    AnalyticsSdk::settings().writeFile = false;
    RemoteConfigSdk::Reset();
    AdMediationSdk::Reset();
    {
        Application app;
        content::RegisterScenes();
        app.LoadSceneNow(0);
        // Scene 0 leads to the game scene by itself. The wait gives up after 600 rounds of 0.1 s,
        // which is 60 s of game time.
        for (int i = 0; i < 600 && SceneManager::GetActiveScene()->buildIndex() != 1; ++i) app.RunFor(0.1, 0.05f);
        UIMainManager* root = UIMainManager::Instance();
        LeaderBoardPanel* panel = root ? root->leaderBoardPanel.get() : nullptr;
        if (!panel || !panel->leaderboardManager) {
            state.SkipWithError("no game scene or no board");
            return;
        }
        app.RunFor(1.0, 1.0f / 60.0f);
        panel->ShowLeaderBoard();
        app.RunFor(1.0, 1.0f / 60.0f);
        auto* content = panel->itemsContainer ? panel->itemsContainer->GetComponent<RectTransform>() : nullptr;
        if (panel->items.size() != 31 || !content) {
            state.SkipWithError("the board did not open with 31 rows");
            return;
        }
        // A copy, not a reference: it is compared with the panel's list after the loop to show
        // whether a row was replaced.
        const auto rows = panel->items;
        const size_t made = FindObjectsOfType<LeaderBoardItem>(true).size();
        Tarnwick::PlayerProfiles* profile = Tarnwick::GameManager::Instance()->PlayerProfile();
        int cups = profile->Cup;
        const int base = cups;
        for (auto _ : state) {
            // The first pass writes base + 1, so even that one changes the count.
            cups = cups == base ? base + 1 : base;
            profile->Cup = cups;
            panel->leaderboardManager->AddPlayerCups();
            panel->UpdateItemsInfo();
            // Forcing the layout here puts its cost inside the timed pass; no frame is run in the
            // loop that could do it later.
            LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        }
        state.counters["rows"] = static_cast<double>(panel->items.size());
        // Zero means the list still holds the same rows in the same order.
        state.counters["rows_replaced"] = panel->items == rows ? 0.0 : 1.0;
        state.counters["rows_made"] = static_cast<double>(FindObjectsOfType<LeaderBoardItem>(true).size() - made);
        app.Shutdown();
    }
    PlayerPrefs::SetStore(nullptr);
}
BENCHMARK(BM_OpenBoardRefreshAndLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
