#pragma once
// Bullet's small blocks (tree nodes, broadphase proxies, shapes) come and go as objects move,
// wake, switch on and off; they go back to a free list of their size instead of the heap, so a
// steady world allocates nothing once it has met its peak.
namespace engine::detail {

// Routes Bullet's allocations through the free lists; the first call does it, before any Bullet
// object exists, and it stays for the life of the process.
void UseBulletBlockLists();

}  // namespace engine::detail
