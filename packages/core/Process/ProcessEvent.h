#pragma once
// A multicast callback list: listeners are called in the order added and removed by token.
#include <functional>
#include <utility>
#include <vector>

namespace Ostrel::Core {

template <class... Args>
class ProcessEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        listeners_.push_back({++lastToken_, std::move(fn)});
        return lastToken_;
    }
    void RemoveListener(int token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool HasListeners() const { return !listeners_.empty(); }

    // Walks a copy: a listener may add or remove listeners.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        std::vector<Entry> copy = listeners_;
        for (const Entry& e : copy)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int token;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int lastToken_ = 0;
};

}  // namespace Ostrel::Core
