#include "engine/memory/BlockLists.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BLOCK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BLOCK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BLOCK_POISON(p, n) ((void)(p), (void)(n))
#define BLOCK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::memory {
namespace {

// Each block starts with a header: its size class, and while free the next free block. 16 bytes
// keep what follows aligned as malloc's was.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = kLargestListedBlock / kStep;

struct Header {
    std::size_t sizeClass;
    Header* next;
};
static_assert(sizeof(Header) <= kHeader);

// Trivially destructible, so blocks freed while statics are torn down still find it. What sits
// in the lists stays reachable from here, so leak checkers do not count it.
std::atomic_flag g_lock = ATOMIC_FLAG_INIT;
Header* g_free[kClasses + 1] = {};
std::atomic<std::size_t> g_fromHeap{0};

struct Locked {
    Locked() {
        while (g_lock.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Locked() { g_lock.clear(std::memory_order_release); }
};

}  // namespace

void* AllocateBlock(std::size_t size) noexcept {
    const std::size_t cls = (size + kStep - 1) / kStep;
    if (cls == 0 || cls > kClasses) {
        auto* raw = static_cast<Header*>(std::malloc(kHeader + size));
        if (!raw) return nullptr;
        g_fromHeap.fetch_add(1, std::memory_order_relaxed);
        raw->sizeClass = 0;
        return reinterpret_cast<char*>(raw) + kHeader;
    }
    Header* h = nullptr;
    {
        Locked lock;
        if ((h = g_free[cls])) g_free[cls] = h->next;
    }
    if (!h) {
        h = static_cast<Header*>(std::malloc(kHeader + cls * kStep));
        if (!h) return nullptr;
        g_fromHeap.fetch_add(1, std::memory_order_relaxed);
    }
    h->sizeClass = cls;
    char* block = reinterpret_cast<char*>(h) + kHeader;
    BLOCK_UNPOISON(block, cls * kStep);
    return block;
}

void FreeBlock(void* block) noexcept {
    if (!block) return;
    auto* h = reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader);
    const std::size_t cls = h->sizeClass;
    if (cls == 0 || cls > kClasses) {
        std::free(h);
        return;
    }
    // A use after free still trips the address checker while the block waits in its list.
    BLOCK_POISON(block, cls * kStep);
    Locked lock;
    h->next = g_free[cls];
    g_free[cls] = h;
}

std::size_t BlocksFromHeap() noexcept { return g_fromHeap.load(std::memory_order_relaxed); }

void* ListedBlocks::operator new(std::size_t size) {
    if (void* p = AllocateBlock(size)) return p;
    throw std::bad_alloc();
}

}  // namespace engine::memory
