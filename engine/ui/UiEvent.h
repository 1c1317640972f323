#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners (a button's onClick, a toggle's onValueChanged). Listeners added or
// removed while it is being invoked take effect from the next invocation.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener fn) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, fn ? std::make_shared<Listener>(std::move(fn)) : nullptr});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (const auto& l : listeners_) n += l.fn ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = listeners_.size();
        try {
            for (std::size_t i = 0; i < n && i < listeners_.size(); ++i)
                if (listeners_[i].fn) {
                    // Held while it runs: the listener may remove itself. Sharing it, not copying
                    // it, keeps a listener with large captures from allocating on every call.
                    std::shared_ptr<Listener> fn = listeners_[i].fn;
                    (*fn)(args...);
                }
        } catch (...) {
            --depth_;
            Compact();
            throw;
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };
    void Compact() {
        if (depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
