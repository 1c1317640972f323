#pragma once
// Base of every engine object (GameObject, Component) and the weak handles that refer to them.
// Each object owns a slot in one registry; a handle stores the slot and its generation, so a
// handle to a destroyed object tests false instead of dangling.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return generation != 0; }
    std::uint64_t Packed() const { return (std::uint64_t(generation) << 32) | index; }
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // Unique among live objects; never reused while the process runs.
    std::uint64_t GetInstanceID() const { return id_.Packed(); }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The engine's alive test: the object exists and has not been destroyed.
    static bool IsAlive(const Object* o);
    // Deferred destruction, at the end of the frame. Destroying a component destroys only it.
    static void Destroy(Object* o);
    static void Destroy(Object* o, float delaySeconds);
    // Immediate destruction: callbacks run and handles die now.
    static void DestroyImmediate(Object* o);
    // Keeps a root object (or the root of the given object) across scene loads.
    static void DontDestroyOnLoad(Object* o);

    bool IsDestroyed() const { return destroyed_; }
    bool IsPendingDestroy() const { return pendingDestroy_; }
    bool IsDying() const { return dying_; }

    // The full name of the object's class, for logs ("Ostrel::Core::TickManager").
    virtual std::string TypeName() const;
    template <class T>
    static std::string TypeNameOf() {
        return Demangle(typeid(T).name());
    }
    static std::string Demangle(const char* mangled);

protected:
    Object();

private:
    friend class GameObject;
    friend class Component;
    friend class ObjectRegistry;
    friend class Application;
    friend class Lifecycle;
    void Invalidate();  // frees the registry slot: handles now test false

    ObjectId id_;
    std::string name_;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool dying_ = false;  // its destruction callbacks are running
};

namespace detail {
struct RegistrySlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// The registry's slots as last grown; zero-initialised, so a handle resolved before the first
// object exists finds nothing. Inline, as every handle dereference goes through it.
inline const RegistrySlot* g_registrySlots = nullptr;
inline std::uint32_t g_registrySlotCount = 0;
}  // namespace detail

class ObjectRegistry {
public:
    static ObjectId Register(Object* o);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id) {
        if (id.index >= detail::g_registrySlotCount) return nullptr;
        const detail::RegistrySlot& s = detail::g_registrySlots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();
};

// A weak, generation-checked reference. Build it from a T*; it resolves to nullptr once the
// object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}), cached_(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const {
        if (!id_) return nullptr;
        return ObjectRegistry::Resolve(id_) ? cached_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    ObjectId id() const { return id_; }
    void Reset() {
        id_ = {};
        cached_ = nullptr;
    }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    ObjectId id_;
    T* cached_ = nullptr;
};

}  // namespace engine
