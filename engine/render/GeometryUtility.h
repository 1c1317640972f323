#pragma once
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

class Camera;

class GeometryUtility {
public:
    // Left, right, bottom, top, near, far; normals point into the view volume.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera* camera);
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    static void CalculateFrustumPlanes(const Camera* camera, std::array<Plane, 6>& out) { out = CalculateFrustumPlanes(camera); }
    // True unless the box lies wholly on the outer side of one plane (touching counts as inside).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
