/*
 * Groups tickables into lists by id and calls them on every frame and fixed step. A
 * TickableBehaviour joins when enabled and leaves when disabled, and its isAdded flag pairs the
 * removal with a successful add. keyList holds each id once, in order of first use, which gives
 * the passes a defined order that the unordered map lacks.
 */
#include "packages/core/TickableManager/TickManager.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/Time.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace Ostrel::Core {

void TickManager::Init() {
    keyList.reserve(1000);
    TickableDict.reserve(1000);
    TickableList.reserve(1000);
}

void TickManager::AddTickable(ITickable* t) {
    if (!t) return;
    std::int32_t id = t->GetId();
    auto it = TickableDict.find(id);
    if (it == TickableDict.end()) {
        // A new id enters the map and keyList together. Neither entry is removed later, so an
        // emptied list is just passed over.
        it = TickableDict.emplace(id, std::vector<ITickable*>()).first;
        it->second.reserve(500);
        keyList.push_back(id);
    }
    it->second.push_back(t);
    // This is the position at the moment of adding; RemoveTickable searches by pointer and does
    // not use it.
    t->SetListIndex(static_cast<std::int32_t>(it->second.size()) - 1);
}

void TickManager::RemoveTickable(ITickable* t) {
    if (!t) return;
    auto it = TickableDict.find(t->GetId());
    if (it == TickableDict.end()) return;
    auto& bucket = it->second;
    auto pos = std::find(bucket.begin(), bucket.end(), t);
    if (pos != bucket.end()) bucket.erase(pos);
}

void TickManager::Update() {
    if (keyList.empty()) return;
    // Sizes are read at every step: tickables enabled during the pass are ticked in it.
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        auto it = TickableDict.find(keyList[i]);
        if (it == TickableDict.end()) continue;
        // The reference stays valid when a callback adds a new id, because rehashing an
        // unordered_map does not move its elements.
        auto& bucket = it->second;
        for (std::size_t j = 0; j < bucket.size(); ++j) bucket[j]->OnTickableUpdated(engine::Time::deltaTime());
    }
}

void TickManager::FixedUpdate() {
    if (keyList.empty()) return;
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        auto it = TickableDict.find(keyList[i]);
        if (it == TickableDict.end()) continue;
        auto& bucket = it->second;
        for (std::size_t j = 0; j < bucket.size(); ++j) bucket[j]->OnTickableFixedUpdated(engine::Time::fixedDeltaTime());
    }
}

void TickableBehaviour::OnTickableEnabled() {
    TickManager* manager = TickManager::Instance();
    if (!manager) {
        engine::Debug::LogError("[TickableBehaviour] no TickManager in the scene; " + TypeName() + " is not ticked");
        // isAdded stays false, so the matching disable does nothing.
        return;
    }
    manager->AddTickable(this);
    isAdded = true;
}

void TickableBehaviour::OnTickableDisabled() {
    if (!isAdded) return;
    // The manager may already have been destroyed; the flag is cleared either way.
    if (TickManager* manager = TickManager::Instance()) manager->RemoveTickable(this);
    isAdded = false;
}

std::int32_t TickableBehaviour::GetId() {
    // typeid names the base type and not *this, which is what gives subclasses the same id. The
    // hash may differ between runs of the program, so it must not be saved.
    static const std::int32_t id = static_cast<std::int32_t>(std::type_index(typeid(TickableBehaviour)).hash_code());
    return id;
}

}  // namespace Ostrel::Core
