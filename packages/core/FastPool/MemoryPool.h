/*
 * Hands out objects from a mutex-guarded list and takes them back; ownership moves between the
 * list and the caller by unique_ptr.
 */
#pragma once
// A thread-safe free list of plain objects.
#include <concepts>
#include <memory>
#include <mutex>
#include <vector>

#include "packages/core/FastPool/IPoolable.h"

namespace Ostrel::Core {

template <class T>
    requires std::derived_from<T, IPoolable> && std::default_initializable<T>
class MemoryPool {
public:
    explicit MemoryPool(int maxCount) {
        for (int i = 0; i < maxCount; ++i) _items.push_back(std::make_unique<T>());
    }

    // Takes the last item freed, or makes a new one when the list is empty, so the result is not
    // null.
    std::unique_ptr<T> Get() {
        std::lock_guard<std::mutex> lock(_sync);
        if (_items.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

    // maxCount is only the preload: the list grows with whatever is freed.
    void Free(std::unique_ptr<T> item) {
        if (!item) return;
        std::lock_guard<std::mutex> lock(_sync);
        // Runs under the lock, which is not recursive: a Reset must not call back into this pool.
        item->Reset();
        _items.push_back(std::move(item));
    }

    int Count() const {
        std::lock_guard<std::mutex> lock(_sync);
        return static_cast<int>(_items.size());
    }

private:
    std::vector<std::unique_ptr<T>> _items;
    mutable std::mutex _sync;
};

}  // namespace Ostrel::Core
