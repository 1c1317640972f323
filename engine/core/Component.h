#pragma once
// Base of everything attached to a GameObject. The engine calls the lifecycle hooks below;
// override them in the public section of a class so the engine can see the override (a class
// that does not override Update is never put on the update list).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/CancellationToken.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

enum CallbackBits : std::uint32_t {
    kCallsUpdate = 1u << 0,
    kCallsLateUpdate = 1u << 1,
    kCallsFixedUpdate = 1u << 2,
    kCallsTriggerStay = 1u << 3,
};

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Enabled flag of this component; the object must also be active in the hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Physics contacts, raised by engine/physics.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    // Named messages (SendMessage/BroadcastMessage, animation events). Return true if handled.
    virtual bool OnMessage(std::string_view name) { return false; }

    // Lower runs its creation, enable and per-frame hooks first (default 0).
    virtual int ExecutionOrder() const { return 0; }
    // Whether enabling or disabling it can change what a canvas lays out or draws (the UI is then
    // told); false for kinds no canvas reads, so switching many of them costs no walk.
    virtual bool CanAffectUi() const { return true; }

    // Routines owned by this component: they stop when its object is deactivated or destroyed
    // (not when only the component is disabled).
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    std::uint32_t callbackMask() const { return callbackMask_; }
    // The class it was added as (-1 until it is attached).
    int typeId() const { return typeId_; }

protected:
    Component();

private:
    friend class GameObject;
    friend class Application;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, kept here for the many per-frame reads
    std::uint32_t callbackMask_ = 0;
    int typeId_ = -1;
    std::int64_t enableSeq_ = 0;  // orders components of equal execution order
    int listIndex_[3] = {-1, -1, -1};
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable called without a matching OnDisable
    bool startQueued_ = false;
    bool hasRoutines_ = false;
};

// The scripting base: a component with the enabled flag and routines (all components have
// them here; the name keeps game code close to its design).
using Behaviour = Component;

namespace detail {
int NextComponentTypeId();
template <class T>
int ComponentTypeId() {
    static const int id = NextComponentTypeId();
    return id;
}

// For one target class: per attached class, where the target lies from the Component base, or
// that it is not one. Filled by the first lookup of each pair, so the runtime's type walk runs
// once per pair and never again on a frame.
template <class T>
struct CastTable {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNone = PTRDIFF_MAX;
    static inline std::vector<std::ptrdiff_t> offsets;
};
}  // namespace detail

// The component as a T (a base or an interface it implements), or null. What dynamic_cast
// answers, without the type-name comparison after the first time.
template <class T>
T* ComponentCast(Component* c) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, Component> || std::is_same_v<U, Object>) {
        return c;
    } else {
        if (!c) return nullptr;
        const int id = c->typeId();
        if (id < 0) return dynamic_cast<T*>(c);
        auto& offsets = detail::CastTable<U>::offsets;
        if (static_cast<std::size_t>(id) >= offsets.size())
            offsets.resize(static_cast<std::size_t>(id) + 1, detail::CastTable<U>::kUnknown);
        std::ptrdiff_t& at = offsets[static_cast<std::size_t>(id)];
        char* base = reinterpret_cast<char*>(c);
        if (at == detail::CastTable<U>::kUnknown) {
            U* t = dynamic_cast<U*>(c);
            at = t ? reinterpret_cast<char*>(t) - base : detail::CastTable<U>::kNone;
            return t;
        }
        return at == detail::CastTable<U>::kNone ? nullptr : reinterpret_cast<U*>(base + at);
    }
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<const T>(const_cast<Component*>(c));
}

namespace detail {
template <class T>
constexpr std::uint32_t CallbackMaskOf() {
    std::uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) m |= kCallsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) m |= kCallsLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) m |= kCallsFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)>) m |= kCallsTriggerStay;
    return m;
}
}  // namespace detail

}  // namespace engine
