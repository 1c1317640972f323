/*
 * Moves a character capsule by sweeping it through the physics world instead of applying forces.
 * Move builds an upright capsule from the scaled settings, pushes it out of overlaps, sweeps it
 * up, sideways and down, then stores the result in the transform, velocity_ and flags_. The Bullet
 * callbacks share one MoverFilter, so overlap tests, sweeps and ground rays see the same
 * colliders. A step is tried by lifting the capsule before the sideways slide, and is redone
 * without the lift if the landing is unsuitable. SimpleMove adds gravity on top of Move.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;

// What the mover collides with: solid colliders of other objects, by the layer matrix.
struct MoverFilter {
    const WorldImpl& world;
    const ColliderProxy* self;
    const Transform* selfTransform;
    int layer;

    // Objects without a collider proxy are ignored, as are triggers. The final test keeps the
    // character from being blocked by colliders parented under it.
    bool Accepts(const btCollisionObject* o) const {
        const ColliderProxy* p = ColliderProxyOf(o);
        if (!p || p == self || p->trigger) return false;
        if (!(p->group & (kGroupStatic | kGroupAttached | kGroupController))) return false;
        if (!world.LayersCollide(layer, p->layer)) return false;
        return !p->collider->transform()->IsChildOf(selfTransform);
    }
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const MoverFilter& f, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), filter(f), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* bp) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(bp->m_clientObject));
    }
    // Returning the current closest fraction for a grazing contact leaves the search limit as it
    // was, so a real obstacle farther along can still be found. Without this, a capsule resting on
    // a floor could be stopped by that floor while moving along it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we only graze or move away from do not stop the capsule.
        if (n.dot(dir) > btScalar(-1e-3)) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    const MoverFilter& filter;
    btVector3 dir;
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const MoverFilter& f, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* bp) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(bp->m_clientObject));
    }
    const MoverFilter& filter;
};

// Keeps just the deepest contact of a test, as a push vector. Summing all contacts would push too
// far where several belong to one surface.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const MoverFilter& f, const btCollisionObject* me) : filter(f), self(me) {}
    bool needsCollision(btBroadphaseProxy* bp) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(bp->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        btScalar depth = -cp.getDistance();
        if (depth <= btScalar(1e-4)) return 0;
        btVector3 n = cp.m_normalWorldOnB;  // from B towards A
        // Bullet may pass the probe as either object, so the normal is flipped when needed to
        // point towards the probe. A distance of -0.2 with an upward normal then gives a push of
        // 0.2 up.
        if (w0->getCollisionObject() != self) n = -n;
        if (depth > deepest) {
            deepest = depth;
            push = n * depth;
        }
        return 0;
    }
    const MoverFilter& filter;
    const btCollisionObject* self;
    btScalar deepest = 0;
    btVector3 push{0, 0, 0};
};

struct SweepHit {
    // When this is false, travel is the full requested distance and normal and point hold nothing
    // useful.
    bool hit = false;
    float travel = 0;
    Vector3 normal;
    Vector3 point;
};

struct Attempt {
    Vector3 position;
    CollisionFlags flags = CollisionFlags::None;
    bool badStep = false;
};

// Holds references to the world, filter and shape, so these must outlive it. Slopes are compared
// by cosine: a limit of 45 degrees accepts normals whose y is at least about 0.707.
class Mover {
public:
    Mover(WorldImpl& w, const MoverFilter& f, btConvexShape& shape, float halfHeight, float skin, float stepOffset,
          float slopeLimit)
        : world_(w), filter_(f), shape_(shape), halfHeight_(halfHeight), skin_(skin), stepOffset_(stepOffset),
          cosSlope_(std::cos(slopeLimit * Mathf::Deg2Rad)) {}

    // Pushes the capsule out of anything it starts inside (a teleport, something moved into it).
    Vector3 Recover(Vector3 pos) {
        btCollisionObject probe;
        probe.setCollisionShape(&shape_);
        // Leaving one collider can press the capsule into another, so the test repeats from the
        // new position until no overlap is left or the passes run out.
        for (int i = 0; i < kRecoverIterations; ++i) {
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
            PenetrationCallback cb(filter_, &probe);
            world_.world.contactTest(&probe, cb);
            if (cb.deepest <= 0) break;
            pos += FromBt(cb.push);
        }
        return pos;
    }

    Attempt Run(const Vector3& start, const Vector3& motion, bool mayStep) {
        Vector3 horizontal(motion.x, 0, motion.z);
        bool step = mayStep && stepOffset_ > 0 && horizontal.sqrMagnitude() > 1e-12f;
        Attempt a = Try(start, horizontal, motion.y, step ? stepOffset_ : 0.0f);
        // The retry begins again at the original start, so the position and flags of the rejected
        // step are discarded.
        if (step && a.badStep) a = Try(start, horizontal, motion.y, 0.0f);
        return a;
    }

private:
    SweepHit Sweep(const Vector3& from, const Vector3& dir, float distance) {
        SweepHit h;
        h.travel = distance;
        // The sweep looks one skin width past the requested distance, and the skin is taken off
        // the result to keep a gap. With distance 1, skin 0.08 and a hit at fraction 0.5, travel
        // is 0.54 - 0.08 = 0.46. A hit inside the skin clamps to 0 rather than moving backwards.
        float length = distance + skin_;
        if (length <= 1e-6f) return h;
        btTransform a(btQuaternion::getIdentity(), ToBt(from));
        btTransform b(btQuaternion::getIdentity(), ToBt(from + dir * length));
        SweepCallback cb(filter_, a.getOrigin(), b.getOrigin());
        world_.world.convexSweepTest(&shape_, a, b, cb, 0);
        if (!cb.hasHit()) return h;
        h.hit = true;
        h.travel = std::clamp(static_cast<float>(cb.m_closestHitFraction) * length - skin_, 0.0f, distance);
        h.normal = FromBt(cb.m_hitNormalWorld.normalized());
        h.point = FromBt(cb.m_hitPointWorld);
        return h;
    }

    Attempt Try(const Vector3& start, const Vector3& horizontal, float vertical, float lift) {
        Attempt a;
        Vector3 pos = start;
        float footY = start.y - halfHeight_;
        float rise = std::max(vertical, 0.0f);
        float liftDone = 0;
        if (rise + lift > 0) {
            SweepHit h = Sweep(pos, Vector3::up(), rise + lift);
            pos.y += h.travel;
            if (h.hit && vertical > 0) a.flags |= CollisionFlags::Above;
            // Only the part above the requested rise is given back by the down sweep. With a rise
            // of 0.1, a lift of 0.3 and a ceiling stopping travel at 0.25, liftDone is 0.15.
            liftDone = std::max(0.0f, h.travel - rise);
        }
        Slide(pos, horizontal, footY, a.flags);
        float fall = std::max(-vertical, 0.0f) + liftDone;
        if (fall > 0) {
            SweepHit h = Sweep(pos, Vector3::down(), fall);
            pos.y -= h.travel;
            if (h.hit) {
                a.flags |= CollisionFlags::Below;
                // Landing higher than stepOffset above the start (a capsule rolls up edges), or on
                // ground too steep to stand on, is not a step.
                bool tooHigh = h.point.y - footY > stepOffset_ + skin_;
                bool tooSteep = h.normal.y < cosSlope_ && !SurfaceWalkable(h.point, pos);
                a.badStep = lift > 0 && (tooHigh || tooSteep);
            }
        }
        a.position = pos;
        return a;
    }

    // The contact normal on an edge leans towards the capsule; the face just beyond the contact
    // tells a step's edge (flat top) from a steep slope.
    bool SurfaceWalkable(const Vector3& point, const Vector3& capsuleCenter) {
        // Probes 0.02 beyond the contact, away from the capsule's axis, with a short vertical ray.
        // If the ray finds nothing, the surface counts as not walkable.
        Vector3 outwards = Vector3(point.x - capsuleCenter.x, 0, point.z - capsuleCenter.z).normalized();
        Vector3 probe = point + outwards * 0.02f;
        btVector3 from = ToBt(probe + Vector3::up() * 0.05f);
        btVector3 to = ToBt(probe - Vector3::up() * 0.05f);
        RayCallback cb(filter_, from, to);
        world_.world.rayTest(from, to, cb);
        return cb.hasHit() && cb.m_hitNormalWorld.normalized().y() >= cosSlope_;
    }

    // Collide and slide: walls are followed sideways, walkable slopes (and low edges) upwards.
    void Slide(Vector3& pos, const Vector3& motion, float footY, CollisionFlags& flags) {
        Vector3 remaining = motion;
        for (int i = 0; i < kSlideIterations && remaining.sqrMagnitude() > 1e-10f; ++i) {
            float length = remaining.magnitude();
            Vector3 dir = remaining / length;
            SweepHit h = Sweep(pos, dir, length);
            pos += dir * h.travel;
            if (!h.hit) return;
            Vector3 rest = dir * (length - h.travel);
            Vector3 n = h.normal;
            // The height limit applies here too, so a gentle surface met higher than a step is
            // treated as a wall.
            bool walkable = n.y >= cosSlope_ && h.point.y - footY <= stepOffset_ + skin_;
            if (!walkable) {
                flags |= CollisionFlags::Sides;
                // Flattening the normal stops a steep face from turning sideways motion into a
                // climb. A normal with no horizontal part leaves no wall to follow, so the slide
                // ends.
                n = Vector3(n.x, 0, n.z).normalized();
                if (n == Vector3::zero()) return;
            }
            // Removes the part of the leftover motion that runs into the surface: (1, 0, 0)
            // against normal (-0.707, 0, 0.707) becomes (0.5, 0, 0.5).
            rest -= n * Vector3::Dot(rest, n);
            if (Vector3::Dot(rest, motion) <= 0) return;  // a corner: going on would turn back
            remaining = rest;
        }
    }

    WorldImpl& world_;
    const MoverFilter& filter_;
    btConvexShape& shape_;
    float halfHeight_;
    float skin_;
    float stepOffset_;
    float cosSlope_;
};

}  // namespace

CollisionFlags CharacterController::Move(const Vector3& motion) {
    PhysicsWorld* pw = PhysicsWorld::Find();
    // An early return leaves the position, velocity_ and flags_ of the previous move in place.
    if (!pw || !proxy_ || !isActiveAndEnabled()) return CollisionFlags::None;
    WorldImpl& w = pw->impl();
    Transform* t = transform();
    Matrix4x4 m = t->localToWorldMatrix();
    Vector3 s = m.lossyScale();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    float h = std::max(height_ * std::fabs(s.y), 2.0f * r);
    Vector3 objectStart = m.GetPosition();
    Vector3 capsuleStart = m.MultiplyPoint3x4(center_);
    // Sweeps work on the capsule centre, while the transform stores the object's origin. This
    // offset, with rotation and scale applied, converts the result back.
    Vector3 offset = capsuleStart - objectStart;

    btCapsuleShape shape(r, h - 2.0f * r);
    MoverFilter filter{w, proxy_, t, gameObject()->layer()};
    Mover mover(w, filter, shape, h * 0.5f, skinWidth_, stepOffset_, slopeLimit_);
    Attempt a;
    {
        // The range check guards the table index; other layers get a mask with every bit set. The
        // block ends the scoped query before the transform is written.
        const int layer = filter.layer;
        LayeredBroadphase::ScopedQuery scope(w.broadphase, layer >= 0 && layer <= 31 ? w.layerCollides[layer] : ~0u,
                                             kGroupStatic | kGroupAttached | kGroupController);
        Vector3 pos = mover.Recover(capsuleStart);
        a = mover.Run(pos, motion, isGrounded());
    }

    t->SetPosition(a.position - offset);
    float dt = Time::deltaTime();
    // Measured from the distance really covered, so blocked motion lowers it and a recovery push
    // counts towards it. A zero time step gives zero velocity instead of a division by zero.
    velocity_ = dt > 0 ? (t->position() - objectStart) / dt : Vector3::zero();
    flags_ = a.flags;
    w.PlaceController(*proxy_);
    return flags_;
}

// Ignores speed.y. Gravity is added even on the ground, so a down sweep still runs and can report
// the floor again. With g = -9.81 and dt = 0.02, a grounded call falls at about -0.196.
bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::deltaTime();
    PhysicsWorld* pw = PhysicsWorld::Find();
    float g = pw ? pw->gravity().y : -9.81f;
    if (isGrounded()) fallSpeed_ = 0;
    fallSpeed_ += g * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    return isGrounded();
}

void CharacterController::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void CharacterController::SetRadius(float r) {
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}
void CharacterController::SetHeight(float h) {
    height_ = std::max(0.0f, h);
    ShapeChanged();
}
// Move reads the step, slope and skin settings afresh on each call, so their setters need no
// ShapeChanged.
void CharacterController::SetStepOffset(float s) { stepOffset_ = std::max(0.0f, s); }
void CharacterController::SetSlopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f); }
void CharacterController::SetSkinWidth(float w) { skinWidth_ = std::max(1e-4f, w); }

void CharacterController::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    // Radius and height follow the same rule as in Move; change both together, or the registered
    // shape will differ from the one being swept.
    float r = radius_ * std::max(scale.x, scale.z);
    float h = std::max(height_ * scale.y, 2.0f * r);
    out.shape = std::make_unique<btCapsuleShape>(r, h - 2.0f * r);
    out.offset = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(center_, scale)));
    out.compoundChild = false;
}

}  // namespace engine
