#pragma once
// The module over the remote-configuration service: hands it the defaults, fetches once with
// no cache, activates, and tells the manager how it went.
#include <memory>

#include "engine/core/Object.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "packages/remoteconfig/IRemoteConfig.h"

namespace Ostrel::RemoteConfig {

class RemoteConfigManager;

class CloudRemoteConfig : public IRemoteConfig {
public:
    explicit CloudRemoteConfig(RemoteConfigManager* manager);

    void Init() override;
    std::int32_t GetIntValue(const std::string& key) override;
    std::string GetStringValue(const std::string& key) override;
    bool GetBoolValue(const std::string& key) override;

    engine::AnalyticsDependencyStatus dependencyStatus = engine::AnalyticsDependencyStatus::UnavailableOther;
    bool isServiceInitialized = false;
    engine::Ref<RemoteConfigManager> remoteConfigManager;

private:
    void InitializeService();
    void GetRemoteConfig();
    void FetchComplete(engine::RemoteTaskStatus task);
    void Finish(bool success);

    // Answers of the service may arrive after the manager (and this module) are gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Ostrel::RemoteConfig
