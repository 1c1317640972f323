#pragma once
// The templates of the pooled world items and effects, and the object pool that lists them.
#include "game/core/Configs/ObjectPool.h"

namespace content {

// Registers each template once (a second call reuses them) and fills the pool's lists in
// identifier order.
void AuthorObjectPool(ObjectPool& pool);

}  // namespace content
