/*
 * Loads the authored parameter list from JSON, checks it, and turns its default texts into typed
 * values by key. SetDefaultValue fills the dictionary that the manager's getters search, and a
 * fetch later overwrites values in it. Load neither validates the list nor fills the dictionary,
 * so SetDefaultValue has to follow it.
 */
#include "packages/remoteconfig/RemoteConfigData.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"

namespace Ostrel::RemoteConfig {

void RemoteConfigData::SetDefaultValue() {
    // Starting from an empty map also drops values that an earlier fetch wrote.
    RemoteConfigDict = {};
    RemoteConfigDict.reserve(RemoteConfigList.size());
    for (auto& entry : RemoteConfigList) {
        RemoteConfigValue parsed;
        switch (entry.type) {
            case RemoteConfigType::BOOL: {
                auto b = Text::ParseBool(entry.defaultValue);
                // A default that does not parse leaves the key out of the dictionary and the
                // entry's value untouched.
                if (!b) continue;
                entry.SetValue(*b);
                parsed = *b;
                break;
            }
            case RemoteConfigType::INT: {
                auto i = Text::ParseInt32(entry.defaultValue);
                if (!i) continue;
                // The number is written back in plain form, so " +7 " becomes "7".
                entry.value = std::to_string(*i);
                parsed = *i;
                break;
            }
            case RemoteConfigType::STRING:
                // Texts lose their outer white space, in the entry and the dictionary alike.
                entry.value = Text::Trim(entry.defaultValue);
                parsed = entry.value;
                break;
            default: continue;
        }
        // A repeated key must not end start-up: the loading scene would wait its full limit.
        if (!RemoteConfigDict.emplace(entry.key, std::move(parsed)).second)
            engine::Debug::LogError("REMOTE CONFIG : parameter " + entry.key + " is defined twice; the first one is used");
    }
}

bool RemoteConfigData::IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>* list, std::string& message) {
    if (!list || list->empty()) return true;
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        // A blank default is refused for texts too, although IsValidDefaultValue accepts any
        // STRING.
        if (Text::IsNullOrWhitespace(e.key) || Text::IsNullOrWhitespace(e.defaultValue)) {
            message = fmt::format("element {0} : name or default value MUST NOT EMPTY", i);
            return false;
        }
        if (!e.IsValidDefaultValue()) {
            message = fmt::format("element {0} : default value IS INVALID", i);
            return false;
        }
        // Keys are compared exactly, so "a" and "A" count as different.
        if (!seen.insert(e.key).second) {
            message = fmt::format("element {0} : Key is already existed", i);
            return false;
        }
    }
    // Clears what an earlier failed check may have left in the caller's string.
    message.clear();
    return true;
}

std::shared_ptr<RemoteConfigData> RemoteConfigData::Load(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) return nullptr;
    // A fresh object for each call means a failed parse cannot leave half-read data with the
    // caller.
    auto data = std::make_shared<RemoteConfigData>();
    std::string error;
    if (!engine::JsonUtility::FromJsonOverwrite(*text, *data, &error)) {
        engine::EngineLog::Errorf("{}: {}", path, error);
        return nullptr;
    }
    return data;
}

}  // namespace Ostrel::RemoteConfig
