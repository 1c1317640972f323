#pragma once
// Registers a template under its name once; later calls return the one registered.
#include <string>

#include "engine/core/Resources.h"

namespace content {

// Re-registering would free the template a pool already holds.
inline const engine::Prefab* Once(const std::string& name, engine::Prefab::Builder builder) {
    if (const engine::Prefab* p = engine::Resources::LoadPrefab(name)) return p;
    return engine::Resources::RegisterPrefab(name, std::move(builder));
}

}  // namespace content
