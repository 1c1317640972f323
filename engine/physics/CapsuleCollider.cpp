/*
 * Builds a Bullet capsule along a chosen local axis from radius, full height and scale. Setters
 * limit their input, store it, then call ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Proxies.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float r) {
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
    height_ = std::max(0.0f, h);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) return;
    direction_ = axis;
    ShapeChanged();
}
void CapsuleCollider::BuildShape(detail::ShapeBuild& out, const Vector3& scale) const {
    float axisScale = direction_ == 0 ? scale.x : direction_ == 1 ? scale.y : scale.z;
    // The larger of the two cross-axis scales sets the radius, since a capsule stays round.
    float radialScale = direction_ == 0 ? std::max(scale.y, scale.z) : direction_ == 1 ? std::max(scale.x, scale.z)
                                                                                      : std::max(scale.x, scale.y);
    float r = radius_ * radialScale;
    // Bullet wants the length between the cap centres: height 2 and radius 0.5 give 1. With a Y
    // axis and scale (3, 1, 1) the radius is 1.5, and 2 - 3 clamps to 0.
    float cylinder = std::max(0.0f, height_ * axisScale - 2.0f * r);
    if (direction_ == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (direction_ == 1)
        out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
    else
        out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    out.offset = detail::CenterOffset(center_, scale);
}

}  // namespace engine
