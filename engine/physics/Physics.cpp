/*
 * Answers ray, sphere sweep and overlap queries against the physics world and forwards the global
 * settings to it. Each query turns its layer mask and trigger choice into a filter, opens a
 * broadphase scope for that filter, lets Bullet find candidates and converts what remains into
 * engine records. The filter is applied per object as well, inside the callbacks or the overlap
 * loop. Without a world, queries find nothing and the getters return defaults. Sphere casts first
 * run the overlap search, because colliders touched at the start are left out of the sweep.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

namespace {

// Long enough for any level; keeps Bullet's swept boxes finite.
constexpr float kMaxQueryDistance = 1e5f;

struct QueryFilter {
    std::uint32_t mask;
    bool triggers;
    // Objects without a proxy, or whose proxy is not in the world, are refused before the layer is
    // looked at. The layer is a bit index: mask 48 accepts layers 4 and 5.
    bool Accepts(const btCollisionObject* o) const {
        const ColliderProxy* p = ColliderProxyOf(o);
        if (!p || !p->inWorld) return false;
        if (p->trigger && !triggers) return false;
        return (mask >> static_cast<std::uint32_t>(p->layer)) & 1u;
    }
};

// The broadphase trees a query with this filter can find anything in.
LayeredBroadphase::ScopedQuery ScopeOf(WorldImpl& w, const QueryFilter& f) {
    // Trigger trees are added only when the filter wants triggers. The returned scope must stay
    // alive during the broadphase call, which is why callers hold it in a block around that call.
    const int solids = kGroupStatic | kGroupAttached | kGroupController;
    return {w.broadphase, f.mask, f.triggers ? solids | kGroupStaticTrigger | kGroupBodyTrigger : solids};
}

// The explicit choice wins over the world setting, which is read only for UseGlobal. The cast
// keeps the bits, so a mask of -1 selects all 32 layers.
QueryFilter MakeFilter(const WorldImpl& w, int mask, QueryTriggerInteraction qti) {
    bool triggers = qti == QueryTriggerInteraction::Collide ||
                    (qti == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
    return {static_cast<std::uint32_t>(mask), triggers};
}

// Rays starting inside a convex shape report it at distance 0: such hits are dropped.
bool StartsInside(btScalar fraction) { return fraction <= btScalar(0); }

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const QueryFilter& f, const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b), filter(f) {}
    bool needsCollision(btBroadphaseProxy* bp) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(bp->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // Returning the current closest fraction leaves the ray at its present length, so a
        // collider behind the dropped one can still be hit.
        if (StartsInside(r.m_hitFraction)) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    QueryFilter filter;
};

struct RayHitRecord {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 normal;
};

// Collects one record per collider. Every result returns 1, which keeps the ray at full length; a
// smaller value would let Bullet cut off farther colliders.
struct AllRay : btCollisionWorld::RayResultCallback {
    AllRay(const QueryFilter& f, std::vector<RayHitRecord>& out) : filter(f), hits(out) {}
    bool needsCollision(btBroadphaseProxy* bp) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(bp->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (StartsInside(r.m_hitFraction)) return 1;
        // Bullet may hand over the normal in the object's local space, in which case it is rotated
        // into world space.
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_collisionObject = r.m_collisionObject;
        // A mesh reports every triangle it crosses: keep the nearest per collider.
        for (auto& h : hits)
            if (h.object == r.m_collisionObject) {
                // A mesh crossed at fractions 0.7 and then 0.3 ends up with the 0.3 record,
                // whatever order the triangles arrive in.
                if (r.m_hitFraction < h.fraction) h = {r.m_collisionObject, r.m_hitFraction, n};
                return 1;
            }
        hits.push_back({r.m_collisionObject, r.m_hitFraction, n});
        return 1;
    }
    QueryFilter filter;
    std::vector<RayHitRecord>& hits;
};

// Nearest-hit sweep that ignores the listed objects. The list is held by reference and must
// outlive the sweep.
struct SphereSweep : btCollisionWorld::ClosestConvexResultCallback {
    SphereSweep(const QueryFilter& f, const std::vector<const btCollisionObject*>& skip, const btVector3& a,
                const btVector3& b)
        : ClosestConvexResultCallback(a, b), filter(f), skipped(skip) {}
    bool needsCollision(btBroadphaseProxy* bp) const override {
        auto* o = static_cast<const btCollisionObject*>(bp->m_clientObject);
        return filter.Accepts(o) && std::find(skipped.begin(), skipped.end(), o) == skipped.end();
    }
    QueryFilter filter;
    const std::vector<const btCollisionObject*>& skipped;
};

struct AabbCollect : btBroadphaseAabbCallback {
    explicit AabbCollect(std::vector<const btCollisionObject*>& out) : found(out) {}
    bool process(const btBroadphaseProxy* p) override {
        found.push_back(static_cast<const btCollisionObject*>(p->m_clientObject));
        // Returning true asks the broadphase to continue with the next box.
        return true;
    }
    std::vector<const btCollisionObject*>& found;
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // A contact point can have a positive distance, meaning a gap; only touching or
        // penetrating points count as overlap.
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
    bool touching = false;
};

struct OverlapRecord {
    float distance;
    std::uint64_t order;
    Collider* collider;
    const btCollisionObject* object;
};

// Colliders overlapping the sphere, nearest first, ties by instance id.
void Overlaps(WorldImpl& w, const Vector3& center, float radius, const QueryFilter& filter,
              std::vector<OverlapRecord>& out) {
    // Reused by later calls on the same thread to save allocations, hence the clear before each
    // search.
    static thread_local std::vector<const btCollisionObject*> candidates;
    candidates.clear();
    out.clear();
    // Written as a negation so that NaN is refused too. A radius of zero is allowed and tests a
    // single point.
    if (!(radius >= 0)) return;
    btVector3 c = ToBt(center);
    btVector3 r(radius, radius, radius);
    AabbCollect collect(candidates);
    {
        auto scope = ScopeOf(w, filter);
        w.broadphase.aabbTest(c - r, c + r, collect);
    }
    // Only the contact test at the end of the loop uses this probe; the minimum keeps it from
    // having zero size. It is never added to the world.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
    for (const btCollisionObject* o : candidates) {
        // The broadphase compares boxes only, so each candidate still needs the filter and then an
        // exact shape test.
        if (!filter.Accepts(o)) continue;
        const ColliderProxy* p = ColliderProxyOf(o);
        btVector3 closest;
        float d;
        // The distance runs from the query centre to the shape and is 0 when the centre is inside.
        // A unit sphere whose centre is 3 away gives 2: accepted for a radius of 2.5, dropped for
        // 1.5.
        if (ClosestPointOnShape(p->build.shape.get(), o->getWorldTransform(), c, closest)) {
            d = static_cast<float>((closest - c).length());
            if (d > radius) continue;
        } else if (IsConcave(p->build.shape.get())) {
            // The results are sorted by distance, so the nearest triangle is needed rather than
            // the first one in reach. No triangle in reach gives infinity, which the next line
            // drops.
            btScalar dc = DistanceToConcave(p->build.shape.get(), o->getWorldTransform(), c, radius, false);
            if (dc > radius) continue;
            d = static_cast<float>(dc);
        } else {
            AnyContact any;
            w.world.contactPairTest(&probe, const_cast<btCollisionObject*>(o), any);
            if (!any.touching) continue;
            // The contact test tells that the shapes overlap but not how far away the nearest
            // point is, so these colliders sort among the nearest.
            d = 0;
        }
        out.push_back({d, p->id.Packed(), p->collider, o});
    }
    std::sort(out.begin(), out.end(), [](const OverlapRecord& a, const OverlapRecord& b) {
        // Equal distances are common, since every shape containing the centre has distance 0; the
        // id keeps their order stable between calls.
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
}

// Shared precondition of rays and sweeps. A direction that normalises to zero, or a length that is
// zero, negative or NaN, is refused. An infinite length is cut to the limit, and callers must go
// on with the changed maxDistance because hit fractions refer to it.
bool ValidRay(const Vector3& direction, float& maxDistance, Vector3& dir) {
    dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::Find();
    // Until a world exists, the usual downward 9.81 is reported.
    return w ? w->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->SetGravity(g);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::Find();
    return w ? w->queriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool on) {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->SetQueriesHitTriggers(on);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = PhysicsWorld::Find();
    return w && w->GetIgnoreLayerCollision(a, b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    // The hit details are thrown away; the overload with a record does the work.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, qti);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti) {
    PhysicsWorld* pw = PhysicsWorld::Find();
    Vector3 dir;
    // On failure, here or after the ray test, `hit` keeps what the caller had in it.
    if (!pw || !ValidRay(direction, maxDistance, dir)) return false;
    WorldImpl& w = pw->impl();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    ClosestRay cb(MakeFilter(w, layerMask, qti), from, to);
    {
        auto scope = ScopeOf(w, cb.filter);
        w.world.rayTest(from, to, cb);
    }
    if (!cb.hasHit()) return false;
    const ColliderProxy* p = ColliderProxyOf(cb.m_collisionObject);
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    // The fraction is relative to the clamped ray: 0.25 of a 40 unit ray is 10 units. This holds
    // because `dir` has unit length.
    hit.distance = static_cast<float>(cb.m_closestHitFraction) * maxDistance;
    hit.hitCollider = p ? p->collider : nullptr;
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, qti);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, qti);
}

int Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                        float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    PhysicsWorld* pw = PhysicsWorld::Find();
    Vector3 dir;
    if (!pw || results.empty() || !ValidRay(direction, maxDistance, dir)) return 0;
    WorldImpl& w = pw->impl();
    static thread_local std::vector<RayHitRecord> hits;
    hits.clear();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    AllRay cb(MakeFilter(w, layerMask, qti), hits);
    {
        auto scope = ScopeOf(w, cb.filter);
        w.world.rayTest(from, to, cb);
    }
    // Bullet reports hits in no useful order. Sorting before the cut keeps the nearest: hits at 5,
    // 2 and 9 with room for two give 2 and 5.
    std::sort(hits.begin(), hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) { return a.fraction < b.fraction; });
    int n = static_cast<int>(std::min(hits.size(), results.size()));
    for (int i = 0; i < n; ++i) {
        const RayHitRecord& h = hits[static_cast<std::size_t>(i)];
        RaycastHit& out = results[static_cast<std::size_t>(i)];
        out.distance = static_cast<float>(h.fraction) * maxDistance;
        // The records store no position, so it is recomputed from the ray.
        out.point = origin + dir * out.distance;
        out.normal = FromBt(h.normal.normalized());
        const ColliderProxy* p = ColliderProxyOf(h.object);
        out.hitCollider = p ? p->collider : nullptr;
    }
    return n;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                        QueryTriggerInteraction qti) {
    return RaycastAll(ray.origin, ray.direction, results, maxDistance, layerMask, qti);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    PhysicsWorld* pw = PhysicsWorld::Find();
    Vector3 dir;
    if (!pw || !(radius > 0) || !ValidRay(direction, maxDistance, dir)) return false;
    WorldImpl& w = pw->impl();
    QueryFilter filter = MakeFilter(w, layerMask, qti);
    static thread_local std::vector<OverlapRecord> start;
    // Colliders already touching the sphere at the origin are gathered with the same filter and
    // excluded. This matches the rays, which drop hits at fraction 0, and lets the sweep report
    // what lies beyond.
    Overlaps(w, origin, radius, filter, start);
    std::vector<const btCollisionObject*> skip;
    skip.reserve(start.size());
    for (const auto& s : start) skip.push_back(s.object);
    btSphereShape sphere(radius);
    btTransform a(btQuaternion::getIdentity(), ToBt(origin));
    btTransform b(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
    SphereSweep cb(filter, skip, a.getOrigin(), b.getOrigin());
    {
        auto scope = ScopeOf(w, filter);
        w.world.convexSweepTest(&sphere, a, b, cb, 0);
    }
    if (!cb.hasHit()) return false;
    const ColliderProxy* p = ColliderProxyOf(cb.m_hitCollisionObject);
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    // This is how far the sphere's centre travels, not the distance to the hit point: a sphere of
    // radius 1 moving straight at a wall 10 units away reports about 9.
    hit.distance = static_cast<float>(cb.m_closestHitFraction) * maxDistance;
    hit.hitCollider = p ? p->collider : nullptr;
    return true;
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                           QueryTriggerInteraction qti) {
    PhysicsWorld* pw = PhysicsWorld::Find();
    if (!pw || results.empty()) return 0;
    WorldImpl& w = pw->impl();
    static thread_local std::vector<OverlapRecord> found;
    Overlaps(w, center, radius, MakeFilter(w, layerMask, qti), found);
    // When the span is too small, the farthest colliders are the ones left out, and entries past
    // the returned count are not written. A count equal to the span's size can therefore mean that
    // more were found.
    int n = static_cast<int>(std::min(found.size(), results.size()));
    for (int i = 0; i < n; ++i) results[static_cast<std::size_t>(i)] = found[static_cast<std::size_t>(i)].collider;
    return n;
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction qti) {
    PhysicsWorld* pw = PhysicsWorld::Find();
    if (!pw) return false;
    WorldImpl& w = pw->impl();
    static thread_local std::vector<OverlapRecord> found;
    // Runs the same search as OverlapSphere, so the two agree on what counts as touching.
    Overlaps(w, center, radius, MakeFilter(w, layerMask, qti), found);
    return !found.empty();
}

}  // namespace engine
