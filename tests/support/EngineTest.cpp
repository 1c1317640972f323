#include "tests/support/EngineTest.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/MainThread.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/services/NetworkReachability.h"

namespace testsupport {

LogCapture::LogCapture() {
    previous_ = engine::Debug::SetSink([this](engine::LogType t, std::string_view m) { entries.emplace_back(t, std::string(m)); });
}

LogCapture::~LogCapture() { engine::Debug::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& [t, m] : entries)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(engine::LogType type, std::string_view text) const {
    for (const auto& [t, m] : entries)
        if (t == type && m.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(engine::LogType type) const {
    int n = 0;
    for (const auto& [t, m] : entries)
        if (t == type) ++n;
    return n;
}

std::string LogCapture::All() const {
    std::string s;
    for (const auto& [t, m] : entries) s += m + "\n";
    return s;
}

EngineTest::EngineTest() {
    // Nothing a test writes may land in the user's real data folder.
    static const std::filesystem::path dataDir = [] {
        auto dir = std::filesystem::temp_directory_path() / ("emberwood-test-" + std::to_string(getpid()));
        // One folder per test process: without this every run of the suite leaves a thousand behind.
        static const pid_t owner = getpid();
        std::atexit([] {
            if (getpid() != owner) return;  // a forked child leaves its parent's folder alone
            std::error_code ec;
            std::filesystem::remove_all(
                std::filesystem::temp_directory_path() / ("emberwood-test-" + std::to_string(owner)), ec);
        });
        return dir;
    }();
    std::filesystem::create_directories(dataDir);
    engine::Paths::SetDataDir(dataDir);
    engine::SceneManager::ClearRegistry();
    engine::Resources::ClearPrefabs();
    engine::MainThread::Clear();
    engine::Random::InitState(12345);
    engine::Debug::SetLogEnabled(true);
    engine::Debug::SetFilterLogType(engine::LogType::Log);
    // Tests do not depend on the machine's network: one wired interface is up unless a test says otherwise.
    engine::NetworkReachability::SetInterfaceSource([] { return std::vector<engine::NetworkInterface>{{"eth0", true, true, false, true}}; });
    engine::NetworkReachability::SetForcedOffline(false);
}

EngineTest::~EngineTest() {
    app.Shutdown();
    engine::WallClock::ClearFake();
    engine::NetworkReachability::SetInterfaceSource({});
    engine::NetworkReachability::SetForcedOffline(false);
}

}  // namespace testsupport
