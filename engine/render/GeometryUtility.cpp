/*
 * Turns a camera's projection and view matrices into the six planes of its view volume and tests
 * boxes against them. The camera overload multiplies the two matrices and passes the product to
 * the matrix overload, whose result feeds TestPlanesAABB.
 */
#include "engine/render/GeometryUtility.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera* camera) {
    if (!camera) {
        EngineLog::Error("GeometryUtility.CalculateFrustumPlanes: no camera");
        return {};
    }
    return CalculateFrustumPlanes(camera->projectionMatrix() * camera->worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    // Rows of the clip matrix: a point is inside when -w <= x, y, z <= w.
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // As a function of the point, r3 + r0 is w + x, which is zero or more exactly where -w <= x;
    // r3 - r0 does the same for x <= w.
    const Vector4 rows[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vector4& r = rows[i];
        const Vector3 n(r.x, r.y, r.z);
        const float len = n.magnitude();
        Plane p;
        // Normal and distance share one divisor, so plane distances come out in world units.
        p.normal = len > 0.0f ? n / len : Vector3::up();
        p.distance = len > 0.0f ? r.w / len : 0.0f;
        planes[static_cast<std::size_t>(i)] = p;
    }
    return planes;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // How far the box extends from its centre along the normal. A centre at -2 with reach 1
        // gives -1 and is rejected; at -1 it gives 0 and is kept.
        const float reach = Mathf::Abs(p.normal.x) * b.extents.x + Mathf::Abs(p.normal.y) * b.extents.y +
                            Mathf::Abs(p.normal.z) * b.extents.z;
        if (p.GetDistanceToPoint(b.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
