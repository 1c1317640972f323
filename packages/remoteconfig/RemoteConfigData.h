#pragma once
// The authored parameters and, at run time, their current values by key.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "packages/remoteconfig/RemoteConfigEntry.h"

namespace Ostrel::RemoteConfig {

using RemoteConfigValue = std::variant<bool, std::int32_t, std::string>;

struct RemoteConfigData {
    static constexpr const char* defaultAssetFolder = "KvPackages/RemoteConfig";
    static constexpr const char* assetPath = "KvPackages/RemoteConfig/RemoteConfigData.json";

    bool isGetRemoteConfig = false;
    std::vector<RemoteConfigEntry> RemoteConfigList;
    std::unordered_map<std::string, RemoteConfigValue> RemoteConfigDict;

    // Rebuilds the dictionary from the authored defaults. A repeated key keeps its first entry.
    void SetDefaultValue();
    // A missing list is valid; otherwise false with a message naming the first bad entry.
    static bool IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>* list, std::string& message);

    // The asset under the content folder; nullptr (with the error logged) when it cannot be read.
    static std::shared_ptr<RemoteConfigData> Load(std::string_view path = assetPath);
};
ENGINE_JSON_RECORD(RemoteConfigData, isGetRemoteConfig, RemoteConfigList)

}  // namespace Ostrel::RemoteConfig
