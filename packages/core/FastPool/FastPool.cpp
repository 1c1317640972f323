/*
 * Reuses clones of a template object instead of creating and destroying them. Init picks the
 * template and preloads clones; FastInstantiate takes the newest object from the cache or makes a
 * clone; FastDestroy deactivates an object and puts it back, or destroys it when the cache is
 * full. The cache is a stack of references that can go stale, so entries are checked when taken.
 * Notify tells the object's components about being taken or returned.
 */
#include "packages/core/FastPool/FastPool.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "packages/core/FastPool/IFastPoolItem.h"

namespace Ostrel::Core {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

FastPool::FastPool(GameObject* prefab, Transform* rootTransform, bool warmOnLoad, int preloadCount, int capacity)
    : sourcePrefab(prefab), Capacity(capacity), PreloadCount(preloadCount), WarmOnLoad(warmOnLoad) {
    Init(rootTransform);
}

FastPool::FastPool(std::int32_t customId, GameObject* prefab, Transform* rootTransform, bool warmOnLoad,
                   int preloadCount, int capacity)
    : sourcePrefab(prefab),
      Capacity(capacity),
      PreloadCount(preloadCount),
      WarmOnLoad(warmOnLoad),
      useCustomID(true),
      customID(customId) {
    Init(rootTransform);
}

bool FastPool::Init(Transform* parent) {
    if (!sourcePrefab) {
        engine::Debug::LogError("Creating pool with null prefab!");
        IsValid = false;
        return false;
    }
    cached_internal = 0;
    cache.clear();
    cache.reserve(static_cast<std::size_t>(std::max(0, PreloadCount)));
    parentTransform = parent;
    // Read before the template may be replaced below, so the default id is that of the original
    // prefab and not of its scene copy.
    ID = useCustomID ? Id{customID} : static_cast<Id>(sourcePrefab->GetInstanceID());

    if (WarmOnLoad) {
        GameObject* templ = sourcePrefab.get();
        // Born inactive, so the template's code never runs on the source itself.
        GameObject* source = Clone(Vector3::zero(), Quaternion::identity(), parent, true);
        if (!source) {
            engine::Debug::LogError("Cannot clone the template " + templ->name() + " of a pool");
            IsValid = false;
            return false;
        }
        // Name() reports the new template from here on: a prefab called Enemy gives
        // Enemy_SceneSource.
        source->SetName(templ->name() + "_SceneSource");
        // The replacement is inactive, so clones made from it in the preload below are inactive
        // too.
        sourcePrefab = source;
    }

    for (int i = 0; i < PreloadCount; ++i) {
        GameObject* go = Clone(Vector3::zero(), Quaternion::identity(), nullptr, !sourcePrefab->activeSelf());
        if (!go) break;
        // Goes through the normal return, so Capacity applies: preloading 5 with a capacity of 3
        // destroys the last 2.
        FastDestroy(go);
    }
    IsValid = true;
    return true;
}

GameObject* FastPool::Clone(const Vector3& position, const Quaternion& rotation, Transform* parent, bool inactive) {
    GameObject* source = sourcePrefab.get();
    if (!source) {
        engine::Debug::LogError("The pool's template was destroyed; nothing to clone");
        return nullptr;
    }
    // Ending the batch runs creation callbacks, which may destroy the clone. The reference then
    // yields null rather than a dangling pointer.
    engine::Ref<GameObject> clone;
    {
        // Creation callbacks wait for the batch to end; an inactive clone gets none until taken.
        engine::Lifecycle::Batch batch;
        GameObject* go = engine::Instantiate(source, position, rotation);
        if (go) {
            if (inactive) go->SetActive(false);
            if (parent) go->transform()->SetParent(parent, false);
        }
        clone = go;
    }
    return clone.get();
}

GameObject* FastPool::FastInstantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) {
    while (!cache.empty()) {
        // Taken off the stack before it is checked, so a stale entry is discarded and the loop
        // moves on to the next one.
        engine::Ref<GameObject> top = cache.back();
        cache.pop_back();
        --cached_internal;
        GameObject* go = top.get();
        if (!go || go->IsPendingDestroy() || go->IsDying()) {
            engine::Debug::LogWarning("The pool with the " + Name() +
                                      " prefab contains null entry. Don't destroy cached items manually!");
            continue;
        }
        Transform* t = go->transform();
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        if (parent) t->SetParent(parent, false);
        // Position and parent are set while the object is still inactive, so code that runs on
        // activation sees its new place. The notification comes after activation.
        go->SetActive(true);
        Notify(go, true);
        // Read again through the reference, because a callback may have destroyed the object.
        return top.get();
    }
    GameObject* go = Clone(position, rotation, parent, sourcePrefab && !sourcePrefab->activeSelf());
    if (go) {
        // Room for every clone to come back, made now rather than at a return.
        ++cloned_;
        // At least doubles, to keep regrowth rare: the fifth clone with room for 4 reserves 8.
        if (cache.capacity() < static_cast<std::size_t>(cloned_))
            cache.reserve(std::max(static_cast<std::size_t>(cloned_), cache.capacity() * 2));
    }
    if (go && WarmOnLoad) go->SetActive(true);
    return go;
}

bool FastPool::IsCached(const GameObject* target) const {
    if (!target) return false;
    const engine::ObjectId id = target->id();
    // Compares ids without resolving the entries. The scan is linear in the cache size.
    return std::any_of(cache.begin(), cache.end(), [id](const engine::Ref<GameObject>& r) { return r.id() == id; });
}

void FastPool::FastDestroy(GameObject* target) {
    if (!engine::Object::IsAlive(target)) {
        engine::Debug::LogWarning("Attempt to destroy a null object");
        return;
    }
    // A second return would put the object in the stack twice and hand it to two owners.
    if (IsCached(target)) {
        engine::Debug::LogWarning("The object " + target->name() + " is already in the pool of " + Name() +
                                  "; the second return is ignored");
        return;
    }
    // A Capacity of 0 or less means no limit. With 10, a return that finds 10 objects cached is
    // destroyed.
    if (Capacity > 0 && static_cast<int>(cache.size()) >= Capacity) {
        engine::Object::Destroy(target);
        return;
    }
    // Stored before the notification, so a callback that returns the same object again is caught
    // by IsCached.
    cache.emplace_back(target);
    ++cached_internal;
    if (ParentOnCache) target->transform()->SetParent(parentTransform.get(), false);
    Notify(target, false);
    // The notification may have destroyed the object, so it is checked again.
    if (engine::Object::IsAlive(target)) target->SetActive(false);
}

void FastPool::ClearCache() {
    for (auto& r : cache)
        if (GameObject* go = r.get()) engine::Object::Destroy(go);
    cache.clear();
    cached_internal = 0;
}

// Spreads the clearing over time, at one cached entry per frame. Objects returned while it runs
// are cleared as well.
engine::Routine FastPool::CoClearCache() {
    // Expires with the pool. After each wait it is tested before any member is touched, since the
    // pool may have been destroyed meanwhile.
    std::weak_ptr<char> life = life_;
    while (!life.expired() && !cache.empty()) {
        co_await engine::WaitForEndOfFrame{};
        if (life.expired()) co_return;
        if (cache.empty()) break;
        engine::Ref<GameObject> top = cache.back();
        cache.pop_back();
        if (GameObject* go = top.get()) engine::Object::Destroy(go);
    }
    if (!life.expired()) cached_internal = 0;
}

std::string FastPool::Name() const { return sourcePrefab ? sourcePrefab->name() : std::string(); }

void FastPool::Notify(GameObject* go, bool taken) const {
    switch (NotificationType) {
        case PoolItemNotificationType::Interface: {
            // By index: a callback may add components to the object.
            const auto& components = go->components();
            for (std::size_t i = 0; i < components.size(); ++i) {
                engine::Component* c = components[i].get();
                if (c->IsDestroyed()) continue;
                if (auto* item = dynamic_cast<IFastPoolItem*>(c)) {
                    if (taken)
                        item->OnFastInstantiate();
                    else
                        item->OnFastDestroy();
                }
            }
            break;
        }
        case PoolItemNotificationType::SendMessage:
            go->SendMessage(taken ? "OnFastInstantiate" : "OnFastDestroy");
            break;
        case PoolItemNotificationType::BroadcastMessage:
            if (taken) go->BroadcastMessage("OnFastInstantiate");
            break;
        case PoolItemNotificationType::None:
            break;
    }
}

}  // namespace Ostrel::Core
