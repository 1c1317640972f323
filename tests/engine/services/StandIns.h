#pragma once
// Puts every outside-service stand-in back to its defaults around a test, with a fresh data
// folder, so no script, file or pending answer leaks from one test into the next.
#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/MainThread.h"
#include "engine/core/Paths.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/AttributionSdk.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/RemoteConfigSdk.h"

namespace testsupport {

class StandIns {
public:
    StandIns() {
        static std::atomic<int> counter{0};
        dataDir = std::filesystem::temp_directory_path() /
                  ("standins-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Paths::SetDataDir(dataDir);
        ResetAll();
    }
    ~StandIns() {
        ResetAll();
        engine::Paths::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    static void ResetAll() {
        engine::AdMediationSdk::Reset();
        engine::AnalyticsSdk::Reset();
        engine::AttributionSdk::Reset();
        engine::RemoteConfigSdk::Reset();
        engine::DeviceInfo::Reset();
        engine::NetworkReachability::SetForcedOffline(false);
    }

    std::filesystem::path dataDir;
};

}  // namespace testsupport
