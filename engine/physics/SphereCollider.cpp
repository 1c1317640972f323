/*
 * Builds a Bullet sphere from a centre and a radius; both setters call ShapeChanged after storing
 * their value.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Proxies.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void SphereCollider::SetRadius(float r) {
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}
void SphereCollider::BuildShape(detail::ShapeBuild& out, const Vector3& scale) const {
    // A sphere cannot be stretched: radius 0.5 at scale (1, 3, 2) gives 1.5.
    float s = std::max(scale.x, std::max(scale.y, scale.z));
    out.shape = std::make_unique<btSphereShape>(btScalar(radius_ * s));
    out.offset = detail::CenterOffset(center_, scale);
}

}  // namespace engine
