#pragma once
// Typed parameters with authored defaults, replaced by remote values when a fetch succeeds.
// Its object is authored inactive; the loading scene enables it, which starts the fetch.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "packages/core/Singletons/Singleton.h"
#include "packages/remoteconfig/IRemoteConfig.h"
#include "packages/remoteconfig/RemoteConfigData.h"
#include "packages/remoteconfig/RemoteConfigFetched.h"
#include "packages/remoteconfig/RemoteConfigType.h"
#include "packages/remoteconfig/RemoteFetchStatus.h"

namespace Ostrel::RemoteConfig {

class RemoteConfigManager : public Ostrel::Core::Singleton<RemoteConfigManager> {
public:
    static constexpr Ostrel::Core::SingletonAttribute singletonAttribute{"RemoteConfigManager", true};
    int ExecutionOrder() const override { return -4999; }

    void Init() override;
    void OnRemoteConfigFetched(bool isSuccess);

    // A missing key, or a value of another kind, logs an error and answers 0, false or "".
    std::int32_t GetInt(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::string GetString(const std::string& key) const;

    RemoteFetchStatus FetchStatus() const { return fetchStatus_; }
    void SetFetchStatus(RemoteFetchStatus s) { fetchStatus_ = s; }

    bool isFetchSuccess = false;
    std::shared_ptr<RemoteConfigData> remoteConfigData;  // authored
    RemoteConfigFetched _remoteConfigFetchedEvent;
    std::unique_ptr<IRemoteConfig> remoteConfigModule;

private:
    engine::Routine StartUp();
    template <class T>
    const T* Find(const std::string& key, const char* kind) const;

    RemoteFetchStatus fetchStatus_ = RemoteFetchStatus::NotFetch;
};

}  // namespace Ostrel::RemoteConfig
