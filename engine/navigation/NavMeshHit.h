#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// Result of a mesh query.
struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;  // from the query point
    int mask = 0;           // area bit of the polygon hit
    bool hit = false;
};

}  // namespace engine
