/*
 * Builds the flat ring mesh for a whole number of degrees, with float angles first turned into
 * such a number by RingSectorStep, whose result stays within 0 to 360.
 */
#include "engine/desktop/RingSector.h"

#include <algorithm>
#include <cmath>

namespace engine {

int RingSectorStep(float degrees) {
    if (!(degrees > 0.0f)) return 0;  // NaN too
    // Rounding up keeps a last sliver showing: 0.2 gives 1.
    return std::clamp(static_cast<int>(std::ceil(degrees)), 0, 360);
}

MeshData RingSectorMesh(int degrees) {
    MeshData d;
    degrees = std::clamp(degrees, 0, 360);
    if (degrees == 0) return d;
    // About 6 degrees a segment keeps a full ring round.
    const int segments = std::max(1, (degrees + 5) / 6);
    const float sweep = static_cast<float>(degrees) * 3.14159265358979f / 180.0f;
    for (int i = 0; i <= segments; ++i) {
        const float a = sweep * static_cast<float>(i) / static_cast<float>(segments);
        const float x = std::sin(a), y = std::cos(a);
        d.vertices.push_back(Vector3(x, y, 0));
        d.vertices.push_back(Vector3(x * kRingInnerRadius, y * kRingInnerRadius, 0));
        d.normals.push_back(Vector3(0, 0, -1));
        d.normals.push_back(Vector3(0, 0, -1));
    }
    // Pair i, outer then inner vertex, starts at 2i, and each segment joins it to the next pair.
    // 90 degrees makes 15 segments, 32 vertices and 90 indices.
    for (int i = 0; i < segments; ++i) {
        const auto o = static_cast<std::uint32_t>(i * 2);
        d.indices.insert(d.indices.end(), {o, o + 2, o + 1, o + 1, o + 2, o + 3});
    }
    return d;
}

}  // namespace engine
