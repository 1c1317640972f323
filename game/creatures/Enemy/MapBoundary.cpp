/*
 * Answers inside and closest-point questions for an area of boxes that may be turned, scaled or
 * overlapping. Each query moves the point into a box's local frame, compares it with the half
 * sizes on X and Z, and brings the result back to world space at the original height. Update uses
 * the same test to refresh InSideZone from the player's position, and keeps the old value while
 * there is no controller.
 */
#include "game/creatures/Enemy/MapBoundary.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Controllers/GameController.h"

using engine::BoxCollider;
using engine::Vector3;

namespace {
// Subtracting the centre makes the box symmetric about zero, so one half size bounds both sides of
// an axis.
Vector3 Local(const BoxCollider& box, const Vector3& p) { return box.transform()->InverseTransformPoint(p) - box.center(); }
Vector3 World(const BoxCollider& box, Vector3 local, float height) {
    Vector3 w = box.transform()->TransformPoint(local + box.center());
    w.y = height;
    return w;
}
Vector3 Half(const BoxCollider& box) {
    const Vector3& s = box.size();
    return Vector3(std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f);
}
// The point pushed past one of the box's four side faces (0: +X, 1: -X, 2: +Z, 3: -Z).
Vector3 PushThroughFace(const BoxCollider& box, const Vector3& p, int face, float margin) {
    Vector3 l = Local(box, p);
    const Vector3 h = Half(box);
    // The margin is in world units; the local axes may be scaled.
    const Vector3 scale = box.transform()->lossyScale();
    // A margin of 0.01 on an axis scaled by 2 becomes 0.005 local, which is 0.01 again after the
    // transform back. A scale near zero divides by 1 instead.
    const float mx = margin / (std::fabs(scale.x) > 1e-6f ? std::fabs(scale.x) : 1.0f);
    const float mz = margin / (std::fabs(scale.z) > 1e-6f ? std::fabs(scale.z) : 1.0f);
    switch (face) {
        case 0: l.x = h.x + mx; break;
        case 1: l.x = -h.x - mx; break;
        case 2: l.z = h.z + mz; break;
        default: l.z = -h.z - mz; break;
    }
    return World(box, l, p.y);
}
// For a point inside, the smaller gap to a face wins. With half sizes 5 on X and 3 on Z, a local
// point at x 4, z 1 has gaps 1 and 2, so face 0 is returned; a tie goes to Z.
int NearestFace(const BoxCollider& box, const Vector3& p) {
    const Vector3 l = Local(box, p);
    const Vector3 h = Half(box);
    const float dx = h.x - std::fabs(l.x), dz = h.z - std::fabs(l.z);
    if (dx < dz) return l.x > 0 ? 0 : 1;
    return l.z > 0 ? 2 : 3;
}
}  // namespace

void MapBoundary::Update() {
    auto* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_pThirdPersonController) InSideZone = IsInside(hub->_pThirdPersonController->transform()->position());
}

bool MapBoundary::IsInsideBox(const BoxCollider& box, const Vector3& point) {
    const Vector3 l = Local(box, point);
    const Vector3 h = Half(box);
    return std::fabs(l.x) <= h.x && std::fabs(l.z) <= h.z;
}

bool MapBoundary::IsInside(const Vector3& point) const {
    for (const auto& b : areas)
        if (b && IsInsideBox(*b, point)) return true;
    return false;
}

Vector3 MapBoundary::GetClosestInsideBoxPoint(const BoxCollider& box, const Vector3& point) {
    Vector3 l = Local(box, point);
    const Vector3 h = Half(box);
    l.x = l.x < -h.x ? -h.x : (l.x > h.x ? h.x : l.x);
    l.z = l.z < -h.z ? -h.z : (l.z > h.z ? h.z : l.z);
    return World(box, l, point.y);
}

Vector3 MapBoundary::GetClosestOutsideBoxPoint(const BoxCollider& box, const Vector3& point) {
    if (!IsInsideBox(box, point)) return point;
    Vector3 l = Local(box, point);
    const Vector3 h = Half(box);
    const float dx = h.x - std::fabs(l.x), dz = h.z - std::fabs(l.z);
    if (dx < dz)
        l.x = l.x > 0 ? h.x : -h.x;
    else
        l.z = l.z > 0 ? h.z : -h.z;
    return World(box, l, point.y);
}

// Clamps the point into each box and keeps the shortest move. With no usable box the point itself
// comes back.
Vector3 MapBoundary::GetClosestInsidePoint(const Vector3& point) const {
    Vector3 best = point;
    float bestD = std::numeric_limits<float>::infinity();
    for (const auto& b : areas) {
        if (!b) continue;
        const Vector3 q = GetClosestInsideBoxPoint(*b, point);
        const float d = (q - point).sqrMagnitude();
        if (d < bestD) bestD = d, best = q;
    }
    return best;
}

Vector3 MapBoundary::GetClosestOutsidePoint(const Vector3& point) const {
    if (!IsInside(point)) return point;
    Vector3 best = point;
    float bestD = std::numeric_limits<float>::infinity();
    // Bounds the hops, since overlapping boxes could push a point back and forth; three boxes
    // allow 8.
    const int limit = 2 * static_cast<int>(areas.size()) + 2;
    for (const auto& b : areas) {
        if (!b || !IsInsideBox(*b, point)) continue;
        // All four faces are tried, because the nearest one may lead into a neighbouring box and
        // end in a longer way out.
        for (int face = 0; face < 4; ++face) {
            Vector3 q = PushThroughFace(*b, point, face, kOutsideMargin);
            // A push that lands in a neighbouring box carries on out of that one.
            for (int step = 0; step < limit && IsInside(q); ++step)
                for (const auto& other : areas)
                    if (other && IsInsideBox(*other, q)) {
                        q = PushThroughFace(*other, q, NearestFace(*other, q), kOutsideMargin);
                        break;
                    }
            // A push still inside after the last hop is dropped; if every push is, the original
            // point is returned.
            if (IsInside(q)) continue;
            const float d = (q - point).sqrMagnitude();
            if (d < bestD) bestD = d, best = q;
        }
    }
    return best;
}
