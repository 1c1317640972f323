/*
 * Lets the manager start a configuration source and read typed values by key without depending on
 * the service behind it.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Ostrel::RemoteConfig {

// A remote-configuration module.
class IRemoteConfig {
public:
    // Virtual so that an implementation can be deleted through this interface.
    virtual ~IRemoteConfig() = default;
    virtual void Init() = 0;
    virtual std::int32_t GetIntValue(const std::string& key) = 0;
    virtual std::string GetStringValue(const std::string& key) = 0;
    virtual bool GetBoolValue(const std::string& key) = 0;
};

}  // namespace Ostrel::RemoteConfig
