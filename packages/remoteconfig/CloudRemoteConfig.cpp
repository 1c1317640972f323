/*
 * Drives the remote-configuration service through a chain of callbacks: set defaults, fetch,
 * activate, then report to the manager. Each step starts from the previous one's answer, and
 * Finish ends the chain by passing the manager a status and a result. The value getters read
 * straight from the service, and the manager calls them after a successful finish.
 */
#include "packages/remoteconfig/CloudRemoteConfig.h"

#include <ctime>
#include <map>

#include "engine/core/Debug.h"
#include "packages/remoteconfig/RemoteConfigManager.h"

namespace Ostrel::RemoteConfig {

using engine::RemoteConfigSdk;

namespace {
// Formats in the device's local time zone; localtime_r fills a caller-owned struct instead of a
// shared static one.
std::string FormatTime(engine::WallClock::TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &local);
    return buf;
}
}  // namespace

CloudRemoteConfig::CloudRemoteConfig(RemoteConfigManager* manager) : remoteConfigManager(manager) {}

void CloudRemoteConfig::Init() { InitializeService(); }

void CloudRemoteConfig::InitializeService() {
    engine::Debug::Log("RemoteConfig: start fetching");
    std::map<std::string, std::string> defaults;
    // The authored default texts go to the service as they stand. emplace keeps the first of two
    // equal keys, the same rule as SetDefaultValue.
    if (RemoteConfigManager* m = remoteConfigManager.get(); m && m->remoteConfigData)
        for (const auto& e : m->remoteConfigData->RemoteConfigList) defaults.emplace(e.key, e.defaultValue);
    // The callbacks hold a weak_ptr, which does not keep this object alive. Capturing alive_
    // itself would make expired() useless.
    std::weak_ptr<bool> alive = alive_;
    RemoteConfigSdk::SetDefaultsAsync(std::move(defaults), [this, alive](engine::RemoteTaskStatus) {
        // This test must come before any use of a member, since `this` may already be destroyed.
        if (alive.expired()) return;
        engine::Debug::Log("RemoteConfig configured and ready!");
        isServiceInitialized = true;
        RemoteConfigManager* m = remoteConfigManager.get();
        // The manager and its data are looked up again because they may have gone while the
        // service was working.
        if (m && m->remoteConfigData && m->remoteConfigData->isGetRemoteConfig) GetRemoteConfig();
    });
}

void CloudRemoteConfig::GetRemoteConfig() {
    std::weak_ptr<bool> alive = alive_;
    RemoteConfigSdk::FetchAsync(0, [this, alive](engine::RemoteTaskStatus task) {
        if (!alive.expired()) FetchComplete(task);
    });
}

void CloudRemoteConfig::FetchComplete(engine::RemoteTaskStatus task) {
    if (task == engine::RemoteTaskStatus::Canceled)
        engine::Debug::Log("Fetch canceled.");
    else if (task == engine::RemoteTaskStatus::Faulted)
        engine::Debug::Log("Fetch encountered an error.");
    else
        engine::Debug::Log("Fetch completed successfully!");

    // The task status above is just logged; the service's own record of the last fetch decides
    // what happens next.
    const engine::ConfigInfo info = RemoteConfigSdk::Info();
    engine::Debug::Log(engine::ToString(info.lastFetchStatus));
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success: {
            std::weak_ptr<bool> alive = alive_;
            // Finish(true) waits for activation because it makes the manager read the values at
            // once, and fetched values do not take effect until they are activated.
            RemoteConfigSdk::ActivateAsync([this, alive](engine::RemoteTaskStatus, bool) {
                if (alive.expired()) return;
                engine::Debug::LogFormat("Remote data loaded and ready (last fetch time {0}).",
                                         FormatTime(RemoteConfigSdk::Info().fetchTime));
                Finish(true);
            });
            return;
        }
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                engine::Debug::Log("Fetch throttled until " + FormatTime(info.throttledEndTime));
            else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
                engine::Debug::Log("Fetch failed for unknown reason");
            // With false the manager skips the service, so entries and dictionary keep the
            // authored defaults.
            Finish(false);
            return;
        case engine::LastFetchStatus::Pending:
            engine::Debug::Log("Latest Fetch call still pending.");
            // A fetch still pending is reported like a failure, so the manager gets an answer in
            // this case too.
            Finish(false);
            return;
    }
}

void CloudRemoteConfig::Finish(bool success) {
    RemoteConfigManager* m = remoteConfigManager.get();
    if (!m) return;
    // The status goes first, then the result that makes the manager copy the values.
    m->SetFetchStatus(RemoteFetchStatus::FetchFinish);
    m->OnRemoteConfigFetched(success);
}

// A remote 4294967297 comes back as 1, and 3000000000 as -1294967296.
std::int32_t CloudRemoteConfig::GetIntValue(const std::string& key) {
    // Low 32 bits, as a narrowing cast would give.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(RemoteConfigSdk::GetValue(key).LongValue()));
}
std::string CloudRemoteConfig::GetStringValue(const std::string& key) { return RemoteConfigSdk::GetValue(key).StringValue(); }
bool CloudRemoteConfig::GetBoolValue(const std::string& key) { return RemoteConfigSdk::GetValue(key).BooleanValue(); }

}  // namespace Ostrel::RemoteConfig
