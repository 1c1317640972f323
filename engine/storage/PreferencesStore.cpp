/*
 * Holds typed values in a hash map and gathers the changed entries in a list until a flush passes
 * them to the backend's WriteChanges. Setters and deletions edit the map at once and list the
 * entry; reads go through Live, which hides entries deleted but not yet flushed. A flush reports
 * each listed entry's state at that moment and, only if the backend succeeds, drops the tombstones
 * and unmarks the rest.
 */
#include "engine/storage/PreferencesStore.h"

#include <bit>

namespace engine {
namespace {

template <class T, class V>
bool SameValue(const PreferenceValue& current, const V& value) {
    const T* p = std::get_if<T>(&current);
    if (!p) return false;
    if constexpr (std::is_same_v<T, float>)
        // Bitwise, so that -0 replaces 0 and a NaN is not rewritten on every set.
        return std::bit_cast<std::uint32_t>(*p) == std::bit_cast<std::uint32_t>(value);
    else
        return *p == value;
}

}  // namespace

template <class T, class V>
void PreferencesStore::Set(std::string_view key, const V& value) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        it = map_.emplace(std::string(key), Slot{PreferenceValue(std::in_place_type<T>, value)}).first;
        ++live_;
        MarkDirty(*it);
        return;
    }
    Slot& slot = it->second;
    // A tombstone goes on even when its old value equals the new one, since it still has to be
    // revived.
    if (!slot.deleted && SameValue<T>(slot.value, value)) return;
    if (slot.deleted) {
        slot.deleted = false;
        ++live_;
    }
    if (T* p = std::get_if<T>(&slot.value))
        *p = value;  // a text slot keeps its buffer
    else
        slot.value.emplace<T>(value);
    MarkDirty(*it);
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) { Set<std::int32_t>(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Set<float>(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }

const PreferencesStore::Slot* PreferencesStore::Live(std::string_view key) const {
    auto it = map_.find(key);
    if (it == map_.end() || it->second.deleted) return nullptr;
    return &it->second;
}

const PreferenceValue* PreferencesStore::Find(std::string_view key) const {
    const Slot* s = Live(key);
    return s ? &s->value : nullptr;
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const PreferenceValue* v = Find(key);
    // Null for a missing key and for another type alike: 7 stored by SetFloat reads here as
    // defaultValue, unconverted.
    const std::int32_t* p = v ? std::get_if<std::int32_t>(v) : nullptr;
    return p ? *p : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const PreferenceValue* v = Find(key);
    const float* p = v ? std::get_if<float>(v) : nullptr;
    return p ? *p : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceValue* v = Find(key);
    const std::string* p = v ? std::get_if<std::string>(v) : nullptr;
    return p ? *p : std::string(defaultValue);
}

bool PreferencesStore::HasKey(std::string_view key) const { return Live(key) != nullptr; }

void PreferencesStore::DeleteKey(std::string_view key) {
    auto it = map_.find(key);
    if (it == map_.end() || it->second.deleted) return;
    // Kept as a tombstone until flushed, so the backend learns of the deletion.
    it->second.deleted = true;
    --live_;
    MarkDirty(*it);
}

void PreferencesStore::DeleteAll() {
    // The list points into map nodes, so it is emptied before they go. Changes pending until now
    // need no entry: clearAll_ has the backend drop every key first, and later sets are applied
    // after that.
    dirty_.clear();
    map_.clear();
    live_ = 0;
    clearAll_ = true;
}

void PreferencesStore::MarkDirty(Node& node) {
    // One listing per key is enough because Flush reads the final state: set a key to 1, delete
    // it, set it to 2, and one change goes out with 2.
    if (node.second.dirty) return;
    node.second.dirty = true;
    dirty_.push_back(&node);
}

bool PreferencesStore::Flush() {
    changes_.clear();
    for (const Node* n : dirty_) changes_.push_back({n->first, n->second.deleted ? nullptr : &n->second.value});
    // Returning here leaves dirty_, the flags and clearAll_ as they were, so the next flush offers
    // everything again.
    if (!WriteChanges(clearAll_, changes_)) return false;

    for (Node* n : dirty_) {
        if (n->second.deleted) {
            auto it = map_.find(n->first);
            if (it != map_.end()) map_.erase(it);
        } else {
            n->second.dirty = false;
        }
    }
    dirty_.clear();
    changes_.clear();
    clearAll_ = false;
    return true;
}

void PreferencesStore::Load(std::string_view key, PreferenceValue value) {
    auto it = map_.find(key);
    // live_ grows only for a new key or a revived tombstone, so loading a key twice counts it
    // once.
    if (it == map_.end()) {
        map_.emplace(std::string(key), Slot{std::move(value)});
        ++live_;
        return;
    }
    it->second.value = std::move(value);
    if (it->second.deleted) {
        it->second.deleted = false;
        ++live_;
    }
}

}  // namespace engine
