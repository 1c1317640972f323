#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// Half-line. The constructor and SetDirection normalise the direction; writing `direction` directly does not.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    void SetDirection(const Vector3& d) { direction = d.normalized(); }
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    std::string ToString() const { return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString(); }
};

}  // namespace engine
