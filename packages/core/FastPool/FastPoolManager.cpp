/*
 * Holds the pools in one map that owns them, and answers static calls through the instance that
 * Awake registered; without one, GetPool and CreatePool log an error and return null. A GetPool
 * call looks its id up and, on a miss, goes on to CreatePool, which looks again and ends in Add.
 * Authored pools enter the map in Awake instead. Callers receive plain pointers that last only
 * while the map keeps the pool.
 */
#include "packages/core/FastPool/FastPoolManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Ostrel::Core {

using engine::GameObject;

void FastPoolManager::Awake() {
    if (instance_) {
        // This copy has no map of its own: it stays idle and its pools are never made.
        engine::Debug::LogError("You cannot have more than one instance of FastPoolManager in the scene!");
        return;
    }
    instance_ = this;
    curTransform = transform();
    pools.clear();
    for (FastPool& authored : predefinedPools) {
        // Moved to the heap so that the pool's address stays the same for as long as the map holds
        // it.
        auto pool = std::make_unique<FastPool>(std::move(authored));
        if (!pool->Init(curTransform.get())) continue;
        // The first pool with an id wins; a later one is destroyed as it leaves the loop body.
        if (pools.count(pool->ID)) {
            engine::Debug::LogError(
                "FastPoolManager has a several pools with the same ID. Please make sure that all your pools have "
                "unique IDs");
            continue;
        }
        pools.emplace(pool->ID, std::move(pool));
    }
    predefinedPools.clear();
}

void FastPoolManager::OnDestroy() {
    // A rejected second copy must not unregister the live instance when it is destroyed.
    if (instance_.get() == this) instance_.Reset();
}

FastPoolManager* FastPoolManager::Registered(const char* operation) {
    FastPoolManager* m = instance_.get();
    if (!m) engine::Debug::LogError(std::string("FastPoolManager.") + operation + ": there is no FastPoolManager");
    return m;
}

// Takes ownership: a pool that is not valid is destroyed on return, and the caller gets null.
FastPool* FastPoolManager::Add(std::unique_ptr<FastPool> pool) {
    if (!pool->IsValid) return nullptr;
    FastPool* raw = pool.get();
    pools[pool->ID] = std::move(pool);
    return raw;
}

FastPool* FastPoolManager::GetPool(engine::Component* component, bool createIfNotExists) {
    if (!engine::Object::IsAlive(component)) {
        engine::Debug::LogError("Trying to get pool for null object");
        return nullptr;
    }
    return GetPool(component->gameObject(), 0, createIfNotExists);
}

FastPool* FastPoolManager::GetPool(GameObject* prefab, bool createIfNotExists) {
    // A pool made through this form gets a preload count of 5, while the component form passes 0.
    return GetPool(prefab, 5, createIfNotExists);
}

// preloadCount matters only when the pool is made here; an existing one is returned as it is.
FastPool* FastPoolManager::GetPool(GameObject* prefab, int preloadCount, bool /*createIfNotExists*/) {
    if (!engine::Object::IsAlive(prefab)) {
        engine::Debug::LogError("Trying to get pool for null object");
        return nullptr;
    }
    FastPoolManager* m = Registered("GetPool");
    if (!m) return nullptr;
    auto it = m->pools.find(static_cast<FastPool::Id>(prefab->GetInstanceID()));
    if (it != m->pools.end()) return it->second.get();
    return CreatePool(prefab, true, preloadCount, 0);
}

FastPool* FastPoolManager::GetPool(std::int32_t customId, GameObject* prefab, bool /*createIfNotExists*/) {
    FastPoolManager* m = Registered("GetPool");
    if (!m) return nullptr;
    // Looked up before the prefab is checked, so an existing custom pool is found even when the
    // prefab is null or destroyed.
    auto it = m->pools.find(FastPool::Id{customId});
    if (it != m->pools.end()) return it->second.get();
    if (!engine::Object::IsAlive(prefab)) {
        engine::Debug::LogError("Trying to get pool for null object");
        return nullptr;
    }
    return CreatePool(customId, prefab, true, 0, 0);
}

FastPool* FastPoolManager::CreatePool(GameObject* prefab, bool warmOnLoad, int preloadCount, int capacity) {
    if (!engine::Object::IsAlive(prefab)) {
        engine::Debug::LogError("Creating pool with null object");
        return nullptr;
    }
    FastPoolManager* m = Registered("CreatePool");
    if (!m) return nullptr;
    // CreatePool can be called directly, so it repeats the lookup and never replaces an existing
    // pool.
    auto it = m->pools.find(static_cast<FastPool::Id>(prefab->GetInstanceID()));
    if (it != m->pools.end()) return it->second.get();
    return m->Add(std::make_unique<FastPool>(prefab, m->curTransform.get(), warmOnLoad, preloadCount, capacity));
}

FastPool* FastPoolManager::CreatePool(std::int32_t customId, GameObject* prefab, bool warmOnLoad, int preloadCount,
                                      int capacity) {
    if (!engine::Object::IsAlive(prefab)) {
        engine::Debug::LogError("Creating pool with null object");
        return nullptr;
    }
    FastPoolManager* m = Registered("CreatePool");
    if (!m) return nullptr;
    auto it = m->pools.find(FastPool::Id{customId});
    if (it != m->pools.end()) return it->second.get();
    return m->Add(
        std::make_unique<FastPool>(customId, prefab, m->curTransform.get(), warmOnLoad, preloadCount, capacity));
}

void FastPoolManager::CreatPoolIfNotExisted(GameObject* prefab, bool /*warmOnLoad*/, int preloadCount, int capacity) {
    CreatePool(prefab, true, preloadCount, capacity);
}

void FastPoolManager::DestroyPool(FastPool* pool) {
    if (!pool) return;
    pool->ClearCache();
    FastPoolManager* m = instance_.get();
    if (!m) return;
    auto it = m->pools.find(pool->ID);
    // The pointer is compared too: a pool that merely shares the id must not remove the registered
    // one.
    if (it != m->pools.end() && it->second.get() == pool) m->pools.erase(it);
}

engine::Routine FastPoolManager::CoDestroyPoolSlowly() {
    // The ids are copied because pools may be dropped while this routine is suspended, which could
    // invalidate a map iterator.
    std::vector<FastPool::Id> ids;
    for (const auto& [id, pool] : pools) ids.push_back(id);
    for (FastPool::Id id : ids) {
        // A pool dropped meanwhile is skipped.
        auto it = pools.find(id);
        if (it == pools.end()) continue;
        co_await it->second->CoClearCache();
    }
}

}  // namespace Ostrel::Core
