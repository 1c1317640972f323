#include "engine/storage/PlayerPrefs.h"

#include <utility>

#include "engine/storage/MemoryPreferencesStore.h"

namespace engine {
namespace {

std::unique_ptr<PreferencesStore>& Current() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

}  // namespace

void PlayerPrefs::SetStore(std::unique_ptr<PreferencesStore> store) {
    // Moved out first, so that a store whose destructor reaches PlayerPrefs finds the new one.
    std::unique_ptr<PreferencesStore> old = std::exchange(Current(), std::move(store));
}

PreferencesStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<MemoryPreferencesStore>();
    return *store;
}

}  // namespace engine
