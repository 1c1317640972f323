#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"
#include "packages/remoteconfig/RemoteConfigType.h"

namespace Ostrel::RemoteConfig {

// One authored parameter.
struct RemoteConfigEntry {
    std::string key;
    RemoteConfigType type = RemoteConfigType::BOOL;
    std::string defaultValue;
    std::string value;  // "True"/"False", decimal, or the text

    bool IsValidDefaultValue() const;
    void SetValue(bool v) { value = v ? "True" : "False"; }
    void SetValue(std::int32_t v) { value = std::to_string(v); }
    void SetValue(const std::string& v) { value = v; }
    void SetValue(const char* v) { value = v; }
};
ENGINE_JSON_RECORD(RemoteConfigEntry, key, type, defaultValue, value)

// Text helpers of the package: the parses run on the trimmed, lower-cased text.
namespace Text {
std::string Trim(std::string_view v);
bool IsNullOrWhitespace(std::string_view v);
std::optional<bool> ParseBool(std::string_view v);
std::optional<std::int32_t> ParseInt32(std::string_view v);
}  // namespace Text

}  // namespace Ostrel::RemoteConfig
