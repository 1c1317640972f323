#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Proxies.h"

namespace engine {

namespace {
float MaxOf(float a, float b) { return a > b ? a : b; }
btTransform Offset(const Vector3& center, const Vector3& scale) {
    return btTransform(btQuaternion::getIdentity(), detail::ToBt(Vector3::Scale(center, scale)));
}
}  // namespace

void SphereCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void SphereCollider::SetRadius(float r) {
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}
void SphereCollider::BuildShape(detail::ShapeBuild& out, const Vector3& scale) const {
    float s = MaxOf(scale.x, MaxOf(scale.y, scale.z));
    out.shape = std::make_unique<btSphereShape>(btScalar(radius_ * s));
    out.offset = Offset(center_, scale);
}

}  // namespace engine
