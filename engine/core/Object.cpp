/*
 * Gives each object a numbered slot and a generation, which together form its id. Destruction
 * raises the generation and frees the slot for reuse, so ids from before no longer match. The slot
 * array is also published through two globals, which Resolve reads directly.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {
using Slot = detail::RegistrySlot;
struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
    // Handles resolved after the registry is gone then find no slots instead of freed memory.
    ~Registry() {
        detail::g_registrySlots = nullptr;
        detail::g_registrySlotCount = 0;
    }
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

ObjectId ObjectRegistry::Register(Object* o) {
    auto& r = R();
    std::uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
        // Every slot may come back free: room for them all keeps destruction from allocating.
        if (r.free.capacity() < r.slots.capacity()) r.free.reserve(r.slots.capacity());
        // push_back may have moved the array, so the published pointer has to be renewed.
        detail::g_registrySlots = r.slots.data();
        detail::g_registrySlotCount = static_cast<std::uint32_t>(r.slots.size());
    }
    r.slots[index].object = o;
    ++r.live;
    return {index, r.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& r = R();
    if (!id || id.index >= r.slots.size()) return;
    Slot& s = r.slots[id.index];
    // A second call with the same id ends here. The destructor counts on it when Invalidate has
    // already run.
    if (s.generation != id.generation || !s.object) return;
    s.object = nullptr;
    // With generation 1 the slot goes to 2, and a handle holding 1 fails. Zero is skipped on
    // wrap-around because it means no object.
    if (++s.generation == 0) s.generation = 1;
    r.free.push_back(id.index);
    --r.live;
}

std::size_t ObjectRegistry::LiveCount() { return R().live; }

Object::Object() { id_ = ObjectRegistry::Register(this); }

Object::~Object() { Invalidate(); }

void Object::Invalidate() {
    if (id_) ObjectRegistry::Unregister(id_);
    destroyed_ = true;
}

bool Object::IsAlive(const Object* o) { return o && !o->destroyed_ && ObjectRegistry::Resolve(o->id_) == o; }

std::string Object::TypeName() const { return Demangle(typeid(*this).name()); }

std::string Object::Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace engine
