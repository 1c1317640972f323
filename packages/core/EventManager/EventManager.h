#pragma once
// The typed, synchronous event bus. A raise calls every listener registered for the record's
// exact class, in subscription order, on the raiser's stack. A raise walks the chain as it was
// when the raise began: listeners removed meanwhile are still called, listeners added are not.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "packages/core/EventManager/EventDelegate.h"
#include "packages/core/EventManager/GameEvent.h"

namespace Ostrel::Core {

class EventManager {
public:
    static EventManager& Instance();

    template <class T>
    void AddListener(const EventDelegate<T>& del) {
        Add(typeid(T), del.key(), del.thunk(), del.target(), del.liveness());
    }
    template <class T, class C, class M>
    void AddListener(C* target, M method) {
        AddListener(EventDelegate<T>(target, method));
    }
    template <class T>
    void RemoveListener(const EventDelegate<T>& del) {
        Remove(typeid(T), del.key());
    }
    template <class T, class C, class M>
    void RemoveListener(C* target, M method) {
        RemoveListener(EventDelegate<T>(target, method));
    }

    void Raise(GameEvent& e);
    void RemoveAllListener();
    int DelegateLookupCount() const { return static_cast<int>(lookup_.size()); }

private:
    struct Entry {
        detail::ListenerKey key;
        detail::Thunk thunk;
        void* target;
        engine::ObjectId liveness;  // set when the target is an engine object
    };
    using Chain = std::vector<Entry>;

    void Add(std::type_index type, const detail::ListenerKey& key, detail::Thunk thunk, void* target,
             engine::ObjectId liveness);
    void Remove(std::type_index type, const detail::ListenerKey& key);

    std::unordered_map<std::type_index, std::shared_ptr<const Chain>> delegates_;
    std::unordered_map<detail::ListenerKey, std::type_index, detail::ListenerKeyHash> lookup_;
};

}  // namespace Ostrel::Core
