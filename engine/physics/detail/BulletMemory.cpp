#include "engine/physics/detail/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace engine::detail {
namespace {

// Each block starts with its size class; 16 bytes keep what follows aligned as malloc's was.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes are kept; larger go to the heap

struct Block {
    Block* next;
};

// Trivially destructible, so blocks freed while statics are torn down still find it.
std::atomic_flag g_lock = ATOMIC_FLAG_INIT;
Block* g_free[kClasses + 1] = {};

struct Locked {
    Locked() {
        while (g_lock.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Locked() { g_lock.clear(std::memory_order_release); }
};

void* Allocate(std::size_t size) {
    const std::size_t cls = (size + kStep - 1) / kStep;
    if (cls == 0 || cls > kClasses) {
        auto* raw = static_cast<std::size_t*>(std::malloc(kHeader + size));
        if (!raw) return nullptr;
        *raw = 0;
        return reinterpret_cast<char*>(raw) + kHeader;
    }
    Block* b = nullptr;
    {
        Locked lock;
        if ((b = g_free[cls])) g_free[cls] = b->next;
    }
    void* raw = b ? static_cast<void*>(b) : std::malloc(kHeader + cls * kStep);
    if (!raw) return nullptr;
    *static_cast<std::size_t*>(raw) = cls;
    return static_cast<char*>(raw) + kHeader;
}

void Free(void* p) {
    if (!p) return;
    char* raw = static_cast<char*>(p) - kHeader;
    const std::size_t cls = *reinterpret_cast<std::size_t*>(raw);
    if (cls == 0 || cls > kClasses) {
        std::free(raw);
        return;
    }
    auto* b = reinterpret_cast<Block*>(raw);
    Locked lock;
    b->next = g_free[cls];
    g_free[cls] = b;
}

}  // namespace

void UseBulletBlockLists() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(Allocate, Free);
        return true;
    }();
    (void)installed;
}

}  // namespace engine::detail
