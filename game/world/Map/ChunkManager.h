#pragma once
// One part of the map, opened at the campfire level of its index: its trees and fruit bushes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class TreeScript;
class BushScript;

class ChunkManager : public engine::Component {
public:
    std::vector<engine::Ref<TreeScript>> trees;
    std::vector<engine::Ref<BushScript>> bushes;
    // Authored, not read by any behaviour.
    std::vector<engine::Ref<ChunkManager>> chunkManagersForFiltering;
    float despawnFruitsTime = 5;
    float gameobjectRadius = 0;
    engine::Vector3 boxCenter = engine::Vector3::zero();
    engine::Vector3 boxSize = engine::Vector3::one();
};
