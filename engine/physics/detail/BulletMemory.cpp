/*
 * Gives Bullet an allocation and a release function backed by the engine's block lists.
 */
#include "engine/physics/detail/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include "engine/memory/BlockLists.h"

namespace engine::detail {
namespace {
void* Allocate(std::size_t size) { return memory::AllocateBlock(size); }
void Free(void* p) { memory::FreeBlock(p); }
}  // namespace

void UseBulletBlockLists() {
    // The initialiser of a function's static runs once, even when threads arrive together.
    static const bool installed = [] {
        btAlignedAllocSetCustom(Allocate, Free);
        return true;
    }();
    (void)installed;
}

}  // namespace engine::detail
