#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Poses of a transform at key times, interpolated linearly (rotations by slerp); before the first
// key the first pose holds, after the last key the last one.
struct TransformTrack {
    struct Key {
        double time = 0;
        Vector3 position;
        Quaternion rotation;
    };
    Ref<Transform> target;
    std::vector<Key> keys;  // in time order
    bool worldSpace = false;  // false: local position and rotation
    bool animatePosition = true;
    bool animateRotation = true;
};

}  // namespace engine
