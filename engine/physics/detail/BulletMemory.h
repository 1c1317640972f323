#pragma once
// Bullet's small blocks (tree nodes, broadphase proxies, shapes) come and go as objects move,
// wake, switch on and off; they go to the engine's block lists (engine/memory).
namespace engine::detail {

// Routes Bullet's allocations through the block lists; the first call does it, before any Bullet
// object exists, and it stays for the life of the process.
void UseBulletBlockLists();

}  // namespace engine::detail
