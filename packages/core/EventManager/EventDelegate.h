/*
 * Erases the types of a listener so the bus can store and call listeners of unrelated classes
 * alike. The constructors copy the bytes of the method or function pointer into a key, and a thunk
 * made for the same types turns those bytes back into a call. EventManager finds and compares
 * listeners by the key, and calls them with the thunk, the target and the key's bytes.
 */
#pragma once
// A typed listener: one target object and one method (or a free function). Two listeners are
// equal when they name the same target and the same method, so a subscriber can build a fresh
// one to unsubscribe.
#include <array>
#include <cstring>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"
#include "packages/core/EventManager/GameEvent.h"

namespace Ostrel::Core {

namespace detail {
// Method bytes beyond the pointer's size stay zero, so comparing the full array is reliable: an
// 8-byte function pointer leaves the last 8 at zero.
struct ListenerKey {
    std::type_index type = typeid(void);
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    bool operator==(const ListenerKey& o) const { return type == o.type && target == o.target && method == o.method; }
};
struct ListenerKeyHash {
    // Uses the same three fields as the equality, so equal keys hash alike. The byte step depends
    // on order: from h = 1, bytes 2 and 3 give 133 and then 17426, while 3 and 2 give 134 and then
    // 17556.
    std::size_t operator()(const ListenerKey& k) const noexcept {
        std::size_t h = k.type.hash_code() ^ (std::hash<const void*>()(k.target) << 1);
        for (unsigned char b : k.method) h = h * 131 + b;
        return h;
    }
};
using Thunk = void (*)(void* target, const std::array<unsigned char, 16>& method, GameEvent& e);
}  // namespace detail

template <class T>
class EventDelegate {
    static_assert(std::is_base_of_v<GameEvent, T>, "records derive from GameEvent");

public:
    template <class C>
    EventDelegate(C* target, void (C::*method)(T&)) {
        Bind(target, method);
    }
    template <class C>
    EventDelegate(C* target, void (C::*method)(const T&)) {
        Bind(target, method);
    }
    explicit EventDelegate(void (*fn)(T&)) { BindFree(fn); }
    explicit EventDelegate(void (*fn)(const T&)) { BindFree(fn); }

    const detail::ListenerKey& key() const { return key_; }
    detail::Thunk thunk() const { return thunk_; }
    void* target() const { return target_; }
    engine::ObjectId liveness() const { return liveness_; }

private:
    template <class C, class M>
    void Bind(C* target, M method) {
        // The bytes are copied into a 16-byte array; a larger pointer would write past its end.
        static_assert(sizeof(M) <= 16, "unsupported member pointer");
        key_.type = typeid(T);
        key_.target = target;
        std::memcpy(key_.method.data(), &method, sizeof(M));
        target_ = target;
        // A target that is not an engine object keeps the default id, so the bus cannot notice its
        // destruction. Such a target must unsubscribe before it dies.
        if constexpr (std::is_base_of_v<engine::Object, C>) liveness_ = target ? target->id() : engine::ObjectId{};
        // Captures nothing, which lets it convert to a plain function pointer. The cast to T
        // relies on the bus filing the listener under T and raising by the record's exact class.
        thunk_ = [](void* t, const std::array<unsigned char, 16>& bytes, GameEvent& e) {
            M m;
            std::memcpy(&m, bytes.data(), sizeof(M));
            (static_cast<C*>(t)->*m)(static_cast<T&>(e));
        };
    }
    template <class F>
    void BindFree(F fn) {
        key_.type = typeid(T);
        // Free functions have no target, so the function's bytes and the event type alone tell
        // them apart.
        key_.target = nullptr;
        std::memcpy(key_.method.data(), &fn, sizeof(F));
        thunk_ = [](void*, const std::array<unsigned char, 16>& bytes, GameEvent& e) {
            F f;
            std::memcpy(&f, bytes.data(), sizeof(F));
            f(static_cast<T&>(e));
        };
    }

    detail::ListenerKey key_;
    detail::Thunk thunk_ = nullptr;
    void* target_ = nullptr;
    engine::ObjectId liveness_;
};

// Components that gather their subscriptions in two methods.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

}  // namespace Ostrel::Core
