#pragma once
// The inactive clones of one template object, in a stack (last returned on top). A template is
// an object built from a registered engine::Prefab: clones are rebuilt from that prefab.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/memory/BlockLists.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "packages/core/FastPool/PoolItemNotificationType.h"

namespace Ostrel::Core {

class FastPool {
public:
    // Template instance ids are 64-bit packed handles; custom ids are 32-bit and never collide
    // with them (instance ids are at least 2^32).
    using Id = std::int64_t;

    FastPool() = default;
    FastPool(engine::GameObject* prefab, engine::Transform* rootTransform, bool warmOnLoad, int preloadCount,
             int capacity);
    FastPool(std::int32_t customId, engine::GameObject* prefab, engine::Transform* rootTransform, bool warmOnLoad,
             int preloadCount, int capacity);
    FastPool(FastPool&&) = default;
    FastPool& operator=(FastPool&&) = default;

    bool Init(engine::Transform* parent);

    engine::GameObject* FastInstantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                        engine::Transform* parent = nullptr);
    engine::GameObject* FastInstantiate(engine::Transform* parent = nullptr) {
        return FastInstantiate(engine::Vector3::zero(), engine::Quaternion::identity(), parent);
    }
    template <class T>
    T* FastInstantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                       engine::Transform* parent = nullptr) {
        engine::GameObject* go = FastInstantiate(position, rotation, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* FastInstantiate(engine::Transform* parent = nullptr) {
        engine::GameObject* go = FastInstantiate(parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

    void FastDestroy(engine::GameObject* target);
    template <class T>
    void FastDestroy(T* component) {
        if (!engine::Object::IsAlive(component)) {
            engine::Debug::LogWarning("Attempt to destroy a null object");
            return;
        }
        FastDestroy(component->gameObject());
    }

    void ClearCache();
    // One cached clone destroyed at the end of each frame; run it with StartCoroutine.
    engine::Routine CoClearCache();

    std::string Name() const;
    int Cached() const { return static_cast<int>(cache.size()); }
    // Whether `target` sits in the stack now.
    bool IsCached(const engine::GameObject* target) const;

    Id ID = 0;
    bool IsValid = false;
    engine::Ref<engine::GameObject> sourcePrefab;
    int Capacity = 0;
    int PreloadCount = 0;
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    bool WarmOnLoad = true;
    bool ParentOnCache = false;
    bool useCustomID = false;
    std::int32_t customID = -1;

private:
    engine::GameObject* Clone(const engine::Vector3& position, const engine::Quaternion& rotation,
                              engine::Transform* parent, bool inactive);
    void Notify(engine::GameObject* go, bool taken) const;

    int cached_internal = 0;
    int cloned_ = 0;  // made by taking from an empty cache
    // On the block lists: a pool that grows past its peak takes room another one let go of.
    std::vector<engine::Ref<engine::GameObject>, engine::memory::BlockAllocator<engine::Ref<engine::GameObject>>> cache;
    engine::Ref<engine::Transform> parentTransform;
    // Lets a running CoClearCache notice that its pool is gone.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace Ostrel::Core
