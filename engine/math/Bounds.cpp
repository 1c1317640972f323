/*
 * Intersects a ray with the box by narrowing one range of ray parameters axis by axis.
 */
#include "engine/math/Bounds.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test.
    const Vector3 lo = min(), hi = max();
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // Parallel to this pair of faces: dividing is avoided, and the ray can only hit if it
        // starts between them.
        if (Mathf::Abs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) {
            const float t = t0;
            t0 = t1;
            t1 = t;
        }
        tNear = Mathf::Max(tNear, t0);
        tFar = Mathf::Min(tFar, t1);
        // An empty range is a miss; a negative tFar puts the box behind the origin.
        if (tNear > tFar || tFar < 0.0f) return false;
    }
    // Measured in multiples of ray.direction; a miss leaves distance unwritten.
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

}  // namespace engine
