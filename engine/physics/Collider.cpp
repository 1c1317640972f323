/*
 * Implements what all collider shapes share: entering and leaving the physics world, and answering
 * geometric questions about a single shape. Enable, disable, destroy and property changes are
 * forwarded to the world, which works through the proxy that this collider points to. Bounds and
 * closest points are read from that proxy while it is in the world; otherwise ClosestPoint builds
 * a temporary shape from the transform. The detail helpers do the point and triangle geometry, and
 * the small record accessors at the end resolve a weakly held collider to its body, object or
 * transform.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace detail {

// Works in the shape's local space, where the boxes and capsules are axis-aligned, and maps the
// result back through the pose. Any other shape type returns false with `out` unwritten, so
// callers must have a fallback.
bool ClosestPointOnShape(const btCollisionShape* shape, const btTransform& pose, const btVector3& p, btVector3& out) {
    btVector3 local = pose.invXform(p);
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
            btScalar len = local.length();
            // A centre at distance 5 from a sphere of radius 2 is scaled by 2/5 onto the surface.
            // The inside test comes first, which also keeps a zero length from reaching the
            // division.
            out = len <= r ? p : pose(local * (r / len));
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            btVector3 c(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                        std::clamp(local.z(), -h.z(), h.z()));
            // Clamping that changes nothing means the point is inside; returning p itself avoids
            // rounding from the trip through local space.
            out = c == local ? p : pose(c);
            return true;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* cap = static_cast<const btCapsuleShape*>(shape);
            int axis = cap->getUpAxis();
            btVector3 seg(0, 0, 0);
            // Clamping along the axis finds the nearest point of the core segment; the rest is the
            // sphere case around that point.
            seg[axis] = std::clamp(local[axis], -cap->getHalfHeight(), cap->getHalfHeight());
            btVector3 d = local - seg;
            btScalar r = cap->getRadius();
            btScalar len = d.length();
            out = len <= r ? p : pose(seg + d * (r / len));
            return true;
        }
        default: return false;
    }
}

bool IsConcave(const btCollisionShape* shape) {
    int t = shape->getShapeType();
    return t == TRIANGLE_MESH_SHAPE_PROXYTYPE || t == TERRAIN_SHAPE_PROXYTYPE;
}

namespace {

// Closest point of triangle abc to p (Ericson, Real-Time Collision Detection, 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    // The tests go through corners, edges and finally the face, returning at the first region that
    // contains the projection of p.
    btVector3 ab = b - a, ac = c - a, ap = p - a;
    btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    btVector3 bp = p - b;
    btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    btScalar vc = d1 * d4 - d3 * d2;
    // For a=(0,0,0), b=(4,0,0), c=(0,4,0) and p=(1,-1,0), d1 is 4 and d3 is -12, so the factor is
    // 4/16 and the result is (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    btVector3 cp = p - c;
    btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    btScalar sum = va + vb + vc;
    if (sum == 0) return a;  // degenerate triangle
    return a + ab * (vb / sum) + ac * (vc / sum);
}

struct NearestTriangle : btTriangleCallback {
    btVector3 center;
    btScalar best2;
    bool first;
    bool found = false;
    void processTriangle(btVector3* tri, int, int) override {
        // Bullet goes on calling for the remaining triangles, so in `first` mode they are skipped
        // cheaply here.
        if (found && first) return;
        btScalar d2 = (ClosestOnTriangle(center, tri[0], tri[1], tri[2]) - center).length2();
        if (d2 <= best2) {
            best2 = d2;
            found = true;
        }
    }
};

}  // namespace

// The shape must be concave, as the cast is unchecked. Returns infinity when no triangle lies
// within the radius; with `first` set, the distance belongs to some triangle in reach, not
// necessarily the nearest.
btScalar DistanceToConcave(const btCollisionShape* shape, const btTransform& pose, const btVector3& center,
                           btScalar radius, bool first) {
    NearestTriangle cb;
    cb.center = pose.invXform(center);
    // Starting from the squared radius makes the callback reject anything farther away, while a
    // triangle exactly at the radius still counts.
    cb.best2 = radius * radius;
    cb.first = first;
    btVector3 r(radius, radius, radius);
    static_cast<const btConcaveShape*>(shape)->processAllTriangles(&cb, cb.center - r, cb.center + r);
    return cb.found ? btSqrt(cb.best2) : SIMD_INFINITY;
}

}  // namespace detail

Collider::~Collider() {
    if (!proxy_ && !parked_) return;
    if (auto* w = PhysicsWorld::Find()) w->impl().DropCollider(this);
    proxy_ = nullptr;
    parked_ = nullptr;
}

void Collider::OnEnable() {
    if (auto* w = PhysicsWorld::Get()) w->impl().AddCollider(this);
}

void Collider::OnDisable() {
    if (auto* w = PhysicsWorld::Find()) w->impl().RemoveCollider(this);
}

void Collider::OnDestroy() {
    if (auto* w = PhysicsWorld::Find()) w->impl().DropCollider(this);
}

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // A parked proxy is only marked stale, while one in use is rebuilt at once.
    if (parked_) parked_->shapeStale = true;
    if (!proxy_) return;
    if (auto* w = PhysicsWorld::Find()) w->impl().RebuildCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const { return proxy_ && proxy_->body ? proxy_->body->rb : nullptr; }

Bounds Collider::bounds() const {
    if (!proxy_ || !proxy_->inWorld) return Bounds();
    btVector3 lo, hi;
    proxy_->build.shape->getAabb(proxy_->object.getWorldTransform(), lo, hi);
    Bounds b;
    b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    btVector3 out;
    if (proxy_ && proxy_->inWorld) {
        if (detail::ClosestPointOnShape(proxy_->build.shape.get(), proxy_->object.getWorldTransform(), detail::ToBt(point), out))
            return detail::FromBt(out);
        return bounds().ClosestPoint(point);
    }
    // Not in the world: answer from the transform.
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 s = m.lossyScale();
    detail::ShapeBuild build;
    // Shapes are built for absolute scale, so a mirrored scale of (-2,1,1) is passed as (2,1,1).
    BuildShape(build, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // Without a shape there is no surface to measure against, so the query point is returned
    // unchanged.
    if (!build.shape) return point;
    btTransform pose = detail::WorldImpl::ShapePose(m, build);
    if (detail::ClosestPointOnShape(build.shape.get(), pose, detail::ToBt(point), out)) return detail::FromBt(out);
    btVector3 lo, hi;
    build.shape->getAabb(pose, lo, hi);
    Bounds b;
    b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
    return b.ClosestPoint(point);
}

// ---------------------------------------------------------------- records

Rigidbody* Collision::rigidbody() const {
    Collider* c = other.get();
    return c ? c->attachedRigidbody() : nullptr;
}
GameObject* Collision::gameObject() const {
    Collider* c = other.get();
    return c ? c->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    Collider* c = other.get();
    return c ? c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = hitCollider.get();
    return c ? c->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    Collider* c = hitCollider.get();
    if (!c) return nullptr;
    Rigidbody* rb = c->attachedRigidbody();
    // A hit on a child collider of a body gives the body's transform, not the child's.
    return rb ? rb->transform() : c->transform();
}

}  // namespace engine
