/*
 * Runs the start-up of remote configuration and answers typed lookups. StartUp waits for tracking,
 * loads the defaults into the dictionary and, if fetching is switched on, hands over to the cloud
 * module. That module later calls OnRemoteConfigFetched, which overwrites the defaults with the
 * service's values. GetInt, GetBool and GetString read the dictionary, not the service, so they
 * give defaults until that call.
 */
#include "packages/remoteconfig/RemoteConfigManager.h"

#include <set>
#include <string>
#include <type_traits>

#include "engine/core/Debug.h"
#include "packages/remoteconfig/CloudRemoteConfig.h"
#include "packages/tracking/TrackingManager.h"

namespace Ostrel::RemoteConfig {

using Ostrel::Tracking::TrackingManager;

// Returns without waiting for the configuration; code that needs fetched values has to watch the
// fetch status.
void RemoteConfigManager::Init() { StartCoroutine(StartUp()); }

engine::Routine RemoteConfigManager::StartUp() {
    // The instance is read every frame: tracking may be created after this manager.
    co_await engine::WaitUntil{[] {
        TrackingManager* t = TrackingManager::Instance();
        return t && t->analytics_init;
    }};
    if (!remoteConfigData) {
        // Nothing to fetch for: the run goes on without parameters instead of stalling the loading scene.
        engine::Debug::LogError("REMOTE CONFIG : no RemoteConfigData assigned");
        remoteConfigData = std::make_shared<RemoteConfigData>();
    }
    // Defaults go in before the fetch begins, so lookups already work while it runs or if it
    // fails.
    remoteConfigData->SetDefaultValue();
    if (remoteConfigData->isGetRemoteConfig) {
        // Set before Init, because an answer that came during Init would otherwise have its
        // FetchFinish overwritten by Fetching.
        fetchStatus_ = RemoteFetchStatus::Fetching;
        // The module is stored before it starts, since OnRemoteConfigFetched reads the values
        // through this member.
        remoteConfigModule = std::make_unique<CloudRemoteConfig>(this);
        remoteConfigModule->Init();
    } else {
        // With fetching off the defaults are final, so waiting code sees a finished, successful
        // fetch.
        fetchStatus_ = RemoteFetchStatus::FetchFinish;
        isFetchSuccess = true;
    }
}

// Copies the service's values into the list and the dictionary. On failure both are left as
// SetDefaultValue made them.
void RemoteConfigManager::OnRemoteConfigFetched(bool isSuccess) {
    if (isSuccess && remoteConfigModule && remoteConfigData) {
        IRemoteConfig& m = *remoteConfigModule;
        // Each read of the service is logged, the entry's and the dictionary's alike.
        auto logged = [](const std::string& key, auto value) {
            if constexpr (std::is_same_v<decltype(value), bool>)
                engine::Debug::LogFormat("<color=cyan>{0} = {1}</color>", key, value ? "True" : "False");
            else
                engine::Debug::LogFormat("<color=cyan>{0} = {1}</color>", key, value);
            return value;
        };
        // As with the defaults, the first entry of a key wins: a later duplicate must not replace
        // its value or its kind.
        std::set<std::string> written;
        for (auto& entry : remoteConfigData->RemoteConfigList) {
            auto& dict = remoteConfigData->RemoteConfigDict;
            const bool first = written.insert(entry.key).second;
            // A repeated key still refreshes its own entry, read by that entry's type, but the
            // dictionary is left alone. With "x" listed as INT and then as BOOL, the dictionary
            // keeps the integer.
            if (!first) {
                if (entry.type == RemoteConfigType::BOOL)
                    entry.SetValue(logged(entry.key, m.GetBoolValue(entry.key)));
                else if (entry.type == RemoteConfigType::INT)
                    entry.value = std::to_string(logged(entry.key, m.GetIntValue(entry.key)));
                else
                    entry.value = logged(entry.key, m.GetStringValue(entry.key));
                continue;
            }
            switch (entry.type) {
                case RemoteConfigType::BOOL:
                    entry.SetValue(logged(entry.key, m.GetBoolValue(entry.key)));
                    // The value's C++ type picks the variant's alternative, which must match the
                    // getter used later. The [] also creates a key that SetDefaultValue left out
                    // because its default did not parse.
                    dict[entry.key] = logged(entry.key, m.GetBoolValue(entry.key));
                    break;
                case RemoteConfigType::INT:
                    entry.value = std::to_string(logged(entry.key, m.GetIntValue(entry.key)));
                    dict[entry.key] = logged(entry.key, m.GetIntValue(entry.key));
                    break;
                case RemoteConfigType::STRING:
                    entry.value = logged(entry.key, m.GetStringValue(entry.key));
                    dict[entry.key] = logged(entry.key, m.GetStringValue(entry.key));
                    break;
            }
        }
    }
    isFetchSuccess = true;
    engine::Debug::Log(std::string("RemoteConfig Fetched ") + (isFetchSuccess ? "True" : "False"));
}

// Looks up a key and returns a pointer into the dictionary, or nullptr after logging the reason.
// The pointer lasts until the entry is changed or the dictionary rebuilt, so the getters copy the
// value at once.
template <class T>
const T* RemoteConfigManager::Find(const std::string& key, const char* kind) const {
    if (!remoteConfigData) {
        engine::Debug::LogError("REMOTE CONFIG : cannot find parameter : " + key);
        return nullptr;
    }
    auto it = remoteConfigData->RemoteConfigDict.find(key);
    if (it == remoteConfigData->RemoteConfigDict.end()) {
        engine::Debug::LogError("REMOTE CONFIG : cannot find parameter : " + key);
        return nullptr;
    }
    // get_if wants the exact alternative and converts nothing: GetBool on an INT parameter holding
    // 1 logs an error and returns false.
    const T* v = std::get_if<T>(&it->second);
    if (!v) engine::Debug::LogError("REMOTE CONFIG : parameter " + key + " is not " + kind);
    return v;
}

std::int32_t RemoteConfigManager::GetInt(const std::string& key) const {
    const auto* v = Find<std::int32_t>(key, "an integer");
    // A result of 0 can mean a stored 0, a missing key or a wrong type; only the log tells them
    // apart.
    return v ? *v : 0;
}
bool RemoteConfigManager::GetBool(const std::string& key) const {
    const auto* v = Find<bool>(key, "a boolean");
    return v ? *v : false;
}
std::string RemoteConfigManager::GetString(const std::string& key) const {
    const auto* v = Find<std::string>(key, "a text");
    // The caller receives its own copy, which later changes to the dictionary do not affect.
    return v ? *v : std::string();
}

}  // namespace Ostrel::RemoteConfig
