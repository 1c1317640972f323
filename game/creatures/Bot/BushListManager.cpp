/*
 * Hands out a random free bush of a given level and marks it as taken in the same call, so a
 * second request cannot get it while the mark stands.
 */
#include "game/creatures/Bot/BushListManager.h"

#include "engine/core/Random.h"
#include "game/world/Bush/BushScript.h"

void BushListManager::Awake() {
    // The map points at this object's own lists, so later changes to them are seen without a new
    // Awake.
    _bushLevels = {{0, &Lv_0}, {1, &Lv_1}, {2, &Lv_2}, {3, &Lv_3}, {4, &Lv_4}, {5, &Lv_5}, {6, &Lv_6}};
}

BushScript* BushListManager::GetRandomBush(int level) {
    auto it = _bushLevels.find(level);
    // An unknown level or an empty list gives null, so callers must check.
    if (it == _bushLevels.end() || !it->second || it->second->empty()) return nullptr;
    candidates_.clear();
    for (const auto& ref : *it->second)
        if (BushScript* bush = ref.get(); bush && !bush->IsSelected()) candidates_.push_back(bush);
    if (candidates_.empty()) return nullptr;
    BushScript* bush = candidates_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates_.size())))];
    bush->IsSelected(true);
    return bush;
}
