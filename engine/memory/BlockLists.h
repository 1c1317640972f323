#pragma once
// Small blocks that come and go many times a second (routine frames, tweens, physics proxies and
// Bullet's tree nodes) go back to a free list of their size instead of the heap, so a steady game
// allocates nothing once it has met its peak. Blocks are never given back to the system.
#include <cstddef>
#include <new>
#include <string>

namespace engine::memory {

// Blocks up to this size are kept; larger ones go to the heap and back.
inline constexpr std::size_t kLargestListedBlock = 2048;

// Aligned as malloc's blocks are (16 bytes). Null when the heap is out of memory.
void* AllocateBlock(std::size_t size) noexcept;
// Takes a block from AllocateBlock (or null) back, from any thread.
void FreeBlock(void* block) noexcept;

// How many blocks the lists have taken from the heap so far: every larger block, and a small one
// only while the number alive at once reaches a new peak.
std::size_t BlocksFromHeap() noexcept;

// Gives a class's own new and delete to the lists.
struct ListedBlocks {
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept { FreeBlock(block); }
};

// A standard allocator on the lists, for containers made and dropped often.
template <class T>
struct BlockAllocator {
    using value_type = T;
    static_assert(alignof(T) <= 16);
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (void* p = AllocateBlock(n * sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { FreeBlock(p); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

using BlockString = std::basic_string<char, std::char_traits<char>, BlockAllocator<char>>;

}  // namespace engine::memory
