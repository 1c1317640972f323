#include "packages/core/EventManager/EventManager.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Ostrel::Core {

EventManager& EventManager::Instance() {
    static EventManager bus;
    return bus;
}

void EventManager::Add(std::type_index type, const detail::ListenerKey& key, detail::Thunk thunk, void* target,
                       engine::ObjectId liveness) {
    if (lookup_.count(key)) return;  // registered at most once
    lookup_.emplace(key, type);
    auto& slot = delegates_[type];
    auto chain = slot ? std::make_shared<Chain>(*slot) : std::make_shared<Chain>();
    chain->push_back({key, thunk, target, liveness});
    slot = std::move(chain);
}

void EventManager::Remove(std::type_index type, const detail::ListenerKey& key) {
    auto found = lookup_.find(key);
    if (found == lookup_.end()) return;
    lookup_.erase(found);
    auto it = delegates_.find(type);
    if (it == delegates_.end()) return;
    auto matches = [&](const Entry& e) { return e.key == key; };
    if (it->second.use_count() == 1) {
        // No Raise walks this chain (each holds a copy while it runs): take the entry out in
        // place. Every chain is made as a mutable Chain and only handed out as const.
        auto& chain = const_cast<Chain&>(*it->second);
        std::erase_if(chain, matches);
        if (chain.empty()) delegates_.erase(it);
        return;
    }
    auto chain = std::make_shared<Chain>(*it->second);
    std::erase_if(*chain, matches);
    if (chain->empty())
        delegates_.erase(it);
    else
        it->second = std::move(chain);
}

void EventManager::Raise(GameEvent& e) {
    auto it = delegates_.find(typeid(e));
    if (it == delegates_.end()) return;
    std::shared_ptr<const Chain> chain = it->second;  // the chain as it is now
    for (const Entry& entry : *chain) {
        // A listener whose object was destroyed without unsubscribing is dropped, never called.
        if (entry.liveness && !engine::ObjectRegistry::Resolve(entry.liveness)) {
            engine::EngineLog::Warningf("event listener of a destroyed object dropped ({})", typeid(e).name());
            Remove(typeid(e), entry.key);
            continue;
        }
        entry.thunk(entry.target, entry.key.method, e);
    }
}

void EventManager::RemoveAllListener() {
    delegates_.clear();
    lookup_.clear();
}

}  // namespace Ostrel::Core
