#include "app/Run.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <signal.h>
#include <unistd.h>

#include "content/scenes/ContentScenes.h"
#include "content/ui/SpriteTintTable.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#ifdef GAME_HAS_DESKTOP
#include "engine/desktop/DesktopHost.h"
#endif
#include "engine/services/NetworkReachability.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "tools/Debug/DebugMenuOptions.h"

namespace {
std::atomic<bool> g_stop{false};
extern "C" void OnSignal(int) { g_stop = true; }
#ifdef GAME_HAS_DESKTOP
// Ends the processes this one started (the error box's helper).
void StopChildren() {
    const std::string self = std::to_string(::getpid());
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its last ')'.
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state, ppid;
        // SIGKILL: the helper inherited this process's stop handler, which only sets a flag.
        if (rest >> state >> ppid && ppid == self) ::kill(static_cast<pid_t>(std::stoi(name)), SIGKILL);
    }
}

// Shows the start-failure box; false when a stop signal came first. The box blocks (it may run
// in a helper process), so it waits on its own thread while this one watches for the signal.
bool ShowErrorUntilStopped(engine::DesktopHost& host, const std::string& message) {
    std::atomic<bool> done{false};
    std::thread box([&host, &message, &done] {
        engine::DesktopHost::ShowError(host.window(), "Emberwood cannot start", message);
        done = true;
    });
    while (!done && !g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (done) {
        box.join();
        return !g_stop;
    }
    StopChildren();
    for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!done) {
        // A box drawn by this process itself cannot be closed from here; the data is already shut.
        std::fflush(nullptr);
        std::_Exit(3);
    }
    box.join();
    return false;
}
#endif
}  // namespace

int RunGame(const Options& o) {
    using namespace engine;
    if (o.log) Debug::SetForceEnabled(true);
    if (o.offline) NetworkReachability::SetForcedOffline(true);
    PanelRegistry::SetAutoClose(o.autoClose);
    if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
    if (!Paths::EnsureDataDir()) return 1;
    std::string lockError;
    auto lock = InstanceLock::Acquire(Paths::DataDir(), lockError);
    if (!lock) {
        std::fprintf(stderr, "game: %s\n", lockError.c_str());
        return 1;
    }

    std::uint32_t seed = o.seed ? *o.seed : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    EngineLog::Infof("seed {}", seed);

#ifndef GAME_HAS_DESKTOP
    if (!o.headless) {
        std::fprintf(stderr, "game: this build has no window; run with --headless\n");
        return 2;
    }
#endif

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    PlayerPrefs::SetStore(std::make_unique<SqlitePreferencesStore>(Paths::DataDir()));

    Application app;
#ifdef GAME_HAS_DESKTOP
    DesktopHost host;
    if (!o.headless) {
        DesktopOptions d;
        d.width = o.width;
        d.height = o.height;
        d.fullscreen = o.fullscreen;
        d.mute = o.mute;
        d.screenshot = o.screenshot;
        d.frames = o.frames;
        d.seconds = o.seconds;
        std::string error;
        if (!host.Open(d, error)) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 2;
        }
        // Colours and captions only: without the table the interface still works, in hashed colours.
        if (auto tints = content::SpriteTintTable::Load(Paths::ContentDir() / content::SpriteTintTable::kPath, error))
            host.ui().SetSpriteTints(std::move(*tints));
        else
            EngineLog::Errorf("{}", error);
    }
#endif
    content::RegisterScenes();
    DebugMenuOptions debugOptions;
    app.LoadSceneNow(0);
    if (app.exitCode() != 0) {
        // A start that cannot go on says why, in the window too, and fails.
        std::fprintf(stderr, "game: %s\n", app.exitMessage().c_str());
        const int code = app.exitCode();
        const std::string message = app.exitMessage();
        app.Shutdown();
        PlayerPrefs::SetStore(nullptr);
#ifdef GAME_HAS_DESKTOP
        if (!o.headless && o.screenshot.empty() && !ShowErrorUntilStopped(host, message)) return 3;
#endif
        return code;
    }

    auto start = std::chrono::steady_clock::now();
    double unscaled = 0;
    long long frames = 0;
#ifdef GAME_HAS_DESKTOP
    int code = 0;
    if (!o.headless) {
        code = host.Run(app, g_stop);
        if (code != 0) return code;
    }
#endif
    while (o.headless && !app.quitRequested()) {
        if (g_stop) {
            app.SetPaused(true);
            app.Quit();
            break;
        }
        if (o.frames && frames >= *o.frames) break;
        if (o.seconds && unscaled + 1e-9 >= *o.seconds) break;
        app.Step(o.dt);
        ++frames;
        unscaled += o.dt;
        if (o.realtime) {
            auto due = start + std::chrono::duration<double>(unscaled);
            std::this_thread::sleep_until(due);
        }
    }
    if (!app.isQuitting()) {
        app.SetPaused(true);
        app.Quit();
    }
    engine::Scene* last = SceneManager::GetActiveScene();
    std::string lastScene = last ? last->name() : std::string();
    // What the game wrote while quitting goes to disk before the objects go.
    PlayerPrefs::Save();
    app.Shutdown();
    bool saved = PlayerPrefs::SaveDurably();
    PlayerPrefs::SetStore(nullptr);
    if (o.headless) EngineLog::Infof("ran {} frames ({:.2f} s), ending in scene {}", frames, unscaled, lastScene);
    return saved ? 0 : 1;
}
