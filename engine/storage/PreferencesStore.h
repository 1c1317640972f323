#pragma once
// Typed key/value preferences kept in memory and written to a backend on Flush.
//
// Each key holds one int32, float or text value. A getter of another type returns its default;
// a setter of another type replaces both the value and the type. Getters never touch the backend.
// Writes mark the key dirty, and Flush hands the backend only what changed since the last
// successful flush, so a backend can write it in one transaction. A failed flush keeps every
// change pending for the next one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

// The order matches PreferenceValue's alternatives.
enum class PreferenceType : std::uint8_t { Int = 0, Float = 1, String = 2 };

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

inline PreferenceType TypeOf(const PreferenceValue& v) { return static_cast<PreferenceType>(v.index()); }

// One pending change handed to a backend: `value` is null when the key was deleted.
// Both point into the store and stay valid until the flush returns.
struct PreferenceChange {
    std::string_view key;
    const PreferenceValue* value = nullptr;
};

class PreferencesStore {
public:
    PreferencesStore() = default;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;
    virtual ~PreferencesStore() = default;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes to the backend. False (already logged by the backend) when they could
    // not be written; they stay pending.
    bool Flush();
    bool Save() { return Flush(); }
    // Flushes, then makes what is stored survive a power loss too (a plain flush survives a
    // killed process). Slower: for pause and quit.
    bool FlushDurably() { return Flush() && SyncToDisk(); }

    // Null when the key is absent.
    const PreferenceValue* Find(std::string_view key) const;
    std::size_t size() const { return live_; }
    bool HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

protected:
    // `clearAll`: every stored key must go before `changes` are applied (DeleteAll was called).
    virtual bool WriteChanges(bool clearAll, std::span<const PreferenceChange> changes) = 0;
    virtual bool SyncToDisk() { return true; }

    // For backends filling the store from disk: sets a value without marking it dirty.
    void Load(std::string_view key, PreferenceValue value);

private:
    struct Slot {
        PreferenceValue value;
        bool deleted = false;
        bool dirty = false;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Slot, Hash, std::equal_to<>>;
    using Node = Map::value_type;

    template <class T, class V>
    void Set(std::string_view key, const V& value);
    const Slot* Live(std::string_view key) const;
    void MarkDirty(Node& node);

    Map map_;
    // Map nodes never move, and none is erased while it is listed here.
    std::vector<Node*> dirty_;
    std::vector<PreferenceChange> changes_;  // reused by every flush
    std::size_t live_ = 0;
    bool clearAll_ = false;
};

}  // namespace engine
