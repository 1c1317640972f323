/*
 * Holds Vector4's checked indexing, text form, distance, stepping and projection, which lean on
 * the header's inline operators and treat w like any other component.
 */
#include "engine/math/Vector4.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Vector4 index out of range");
    }
}

// The cast only reuses the switch above; nothing is written.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

std::string Vector4::ToString() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buf;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // Squaring would hide a negative step, which moves away from target, hence the sign test. The
    // zero test prevents 0 / 0 below.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqr = Dot(b, b);
    if (sqr < Mathf::Epsilon) return zero();
    // For a = (3, 4, 0, 0) and b = (0, 2, 0, 0), 8 / 4 scales b to (0, 4, 0, 0).
    return b * (Dot(a, b) / sqr);
}

}  // namespace engine
