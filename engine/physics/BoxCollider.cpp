/*
 * Turns a local centre and full size into a Bullet box, with setters that store a value before
 * calling ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Proxies.h"

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

void BoxCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void BoxCollider::SetSize(const Vector3& s) {
    size_ = Abs(s);
    ShapeChanged();
}
void BoxCollider::BuildShape(detail::ShapeBuild& out, const Vector3& scale) const {
    Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(detail::ToBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    float smallest = std::min({half.x, half.y, half.z});
    // With a smallest half extent of 0.02 and a margin of 0.04, the margin becomes 0.01, half the
    // thinnest side.
    if (smallest < box->getMargin()) box->setMargin(btScalar(smallest * 0.5f));
    out.shape = std::move(box);
    out.offset = detail::CenterOffset(center_, scale);
}

}  // namespace engine
