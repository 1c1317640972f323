#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// One point of a contact between two colliders, seen from one of them.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;          // from the other collider towards this one
    float separation = 0;    // negative while penetrating
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

}  // namespace engine
