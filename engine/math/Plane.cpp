/*
 * Intersects a ray with a plane and formats the plane as text.
 */
#include "engine/math/Plane.h"

#include <cstdio>

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float vdot = Vector3::Dot(ray.direction, normal);
    const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // For the plane y = 0, origin (0, 2, 0) and direction (0, -1, 0) give -2 / -1 = 2.
    enter = ndot / vdot;
    return enter > 0.0f;
}

std::string Plane::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, ", distance: %.2f)", static_cast<double>(distance));
    return "(normal:" + normal.ToString() + buf;
}

}  // namespace engine
