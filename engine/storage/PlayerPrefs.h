#pragma once
// The game's preferences: static calls on the current store. The application installs the
// SQLite store at start-up; until then (tests, headless tools) an in-memory store stands in.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PreferencesStore.h"

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Writes what changed since the last save; false when it could not (already logged).
    static bool Save() { return Store().Flush(); }
    // Saves so that it survives a power loss too (at pause and quit).
    static bool SaveDurably() { return Store().FlushDurably(); }

    // Replaces the current store (the old one is destroyed without a flush: save first if it
    // matters). Null puts back a fresh in-memory store.
    static void SetStore(std::unique_ptr<PreferencesStore> store);
    static PreferencesStore& Store();
};

}  // namespace engine
