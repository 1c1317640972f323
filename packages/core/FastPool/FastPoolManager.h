#pragma once
// The scene's pools, keyed by their template's instance id (or a custom id). A pool is made the
// first time its template is asked for.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "packages/core/FastPool/FastPool.h"

namespace Ostrel::Core {

class FastPoolManager : public engine::Component {
public:
    using PoolMap = std::map<FastPool::Id, std::unique_ptr<FastPool>>;

    static FastPoolManager* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    const PoolMap& Pools() const { return pools; }

    // createIfNotExists is not consulted: a missing pool is always made.
    static FastPool* GetPool(engine::Component* component, bool createIfNotExists = true);
    static FastPool* GetPool(engine::GameObject* prefab, bool createIfNotExists = true);
    static FastPool* GetPool(engine::GameObject* prefab, int preloadCount, bool createIfNotExists);
    static FastPool* GetPool(std::int32_t customId, engine::GameObject* prefab, bool createIfNotExists = true);

    static FastPool* CreatePool(engine::GameObject* prefab, bool warmOnLoad = true, int preloadCount = 0,
                                int capacity = 0);
    static FastPool* CreatePool(std::int32_t customId, engine::GameObject* prefab, bool warmOnLoad = true,
                                int preloadCount = 0, int capacity = 0);
    template <class T>
    static FastPool* CreatePoolC(T* component, bool warmOnLoad = true, int preloadCount = 0, int capacity = 0) {
        if (!engine::Object::IsAlive(component)) return nullptr;
        return CreatePool(component->gameObject(), warmOnLoad, preloadCount, capacity);
    }
    // Always warm when it makes the pool.
    static void CreatPoolIfNotExisted(engine::GameObject* prefab, bool warmOnLoad, int preloadCount, int capacity);

    // Clears the pool's cache and drops it; `pool` is gone afterwards.
    static void DestroyPool(FastPool* pool);
    // Clears every pool's cache, one clone per frame; the pools stay.
    engine::Routine CoDestroyPoolSlowly();

    std::vector<FastPool> predefinedPools;

private:
    static FastPoolManager* Registered(const char* operation);
    FastPool* Add(std::unique_ptr<FastPool> pool);

    PoolMap pools;
    engine::Ref<engine::Transform> curTransform;

    inline static engine::Ref<FastPoolManager> instance_;
};

}  // namespace Ostrel::Core
