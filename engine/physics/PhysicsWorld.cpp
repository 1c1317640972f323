/*
 * Runs the engine's physics on Bullet by mirroring colliders and rigidbodies as Bullet objects. In
 * each fixed step, Simulate carries moved transforms in, steps Bullet, writes simulated poses
 * back, then compares this step's touching pairs with the last step's to queue enter, stay and
 * exit events. Dispatch runs later, from its own hook, and hands those events to components.
 * Proxies live in slot-indexed lists with a bit per slot for "moved", so a slot change must carry
 * its bit along. The counter `pass` stamps placements and tests, which lets the step reuse answers
 * for things that stood still.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMemory.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld(Application& app) : app_(app) {
    detail::UseBulletBlockLists();  // before the first Bullet object
    impl_ = std::make_unique<detail::WorldImpl>();
    // Stepping and callback delivery are two hooks in separate phases, so user callbacks run after
    // the step has written its poses and not in the middle of it. Both lambdas hold a raw `this`,
    // which is why the destructor removes them.
    physicsHook_ = app_.AddHook(Phase::Physics, [this] { Simulate(Time::fixedDeltaTime()); });
    contactsHook_ = app_.AddHook(Phase::PostPhysics, [this] { DispatchContacts(); });
}

PhysicsWorld::~PhysicsWorld() {
    app_.RemoveHook(physicsHook_);
    app_.RemoveHook(contactsHook_);
}

// Passes on whatever pointer the application has for the subsystem, so callers must handle null
// even while an application is running. Get takes the address of a reference instead and is null
// just when there is no current application.
PhysicsWorld* PhysicsWorld::Find() {
    Application* app = Application::Current();
    return app ? app->FindSubsystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Get() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<PhysicsWorld>() : nullptr;
}

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::SetGravity(const Vector3& g) { impl_->SetGravity(g); }
bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool on) { impl_->queriesHitTriggers = on; }

// Layers are bit positions in 32-bit rows, so anything outside 0..31 would shift out of range. The
// matrix stores "collides" while this interface speaks of "ignore", hence the negation here and in
// the getter.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        EngineLog::Errorf("IgnoreLayerCollision: layers {} and {} must be within 0..31", a, b);
        return;
    }
    impl_->SetLayerCollision(a, b, !ignore);
}

// A layer outside 0..31 answers false, meaning "not ignored", without logging.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !impl_->LayersCollide(a, b);
}

void PhysicsWorld::Simulate(float dt) { impl_->Simulate(dt); }
void PhysicsWorld::DispatchContacts() { impl_->Dispatch(); }
int PhysicsWorld::collidersSynced() const { return impl_->collidersSynced; }

namespace detail {

// The table has to stay symmetric, because the pair filter demands that each side's mask accept
// the other's group. A solid collider on a body exists twice: inside the body's compound
// (kGroupBody), which makes contacts, and as its own object (kGroupAttached), which meets triggers
// alone. That is why kGroupBody lists no trigger group; adding one would report the same touch
// twice.
int MaskOf(int group) {
    switch (group) {
        case kGroupStatic: return kGroupBody | kGroupBodyTrigger;
        case kGroupBody: return kGroupBody | kGroupStatic | kGroupController;
        case kGroupAttached: return kGroupStaticTrigger | kGroupBodyTrigger;
        case kGroupStaticTrigger: return kGroupAttached | kGroupController | kGroupBodyTrigger;
        case kGroupBodyTrigger:
            return kGroupStatic | kGroupAttached | kGroupController | kGroupStaticTrigger | kGroupBodyTrigger;
        case kGroupController: return kGroupBody | kGroupStaticTrigger | kGroupBodyTrigger;
        default: return 0;
    }
}

namespace {

// Compares bits, not values: 0 and -0 count as different. A needless difference costs one more
// placement, while equal bits guarantee that the result would be the same.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// Shapes are built from absolute scale, so mirroring an object (scale 1 to -1) does not count as a
// scale change and does not rebuild its shape.
Vector3 AbsScale(const Matrix4x4& m) {
    Vector3 s = m.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

bool IsDynamic(const BodyProxy* b) { return b && b->rb && !b->isKinematic; }

ObjectId ParentOf(const Transform* t) { return t->parent() ? t->parent()->id() : ObjectId{}; }
ObjectId RootOf(const Transform* t) {
    while (t->parent()) t = t->parent();
    return t->id();
}


// A fixed step is short; a resting contact keeps a few millimetres of slop.
constexpr btScalar kTouching = btScalar(0.01);

}  // namespace

// ---------------------------------------------------------------- Bullet's world

namespace {
// Bitwise like SameMatrix, and it includes the unused fourth lanes of Bullet's vectors. A mismatch
// there leads to a recalculation, never to a wrongly kept value.
bool SameBits(const btTransform& a, const btTransform& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// A moving dynamic body's box also covers where it was a step ago: that one is worked out each time.
bool BoxFollowsMotion(const btCollisionObject* o) {
    return o->getInternalType() == btCollisionObject::CO_RIGID_BODY && !o->isStaticOrKinematicObject();
}
}  // namespace

// Replaces Bullet's walk over every object with a walk over the simulated ones. After any change
// to the object set the list is rebuilt and one full Bullet pass runs, which also gives static and
// kinematic objects their tags; later quiet steps leave those tags as they are.
void IslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    const btCollisionObjectArray& objects = world->getCollisionObjectArray();
    if (stale_) {
        simulated_.resize(0);
        for (int i = 0; i < objects.size(); ++i)
            if (!objects[i]->isStaticOrKinematicObject()) simulated_.push_back(i);
        stale_ = false;
        full_ = true;
    }
    // `full_` stays set until storeIslandActivationState clears it, so both halves of one step
    // take the same path. Mixing them would pair Bullet's full numbering with the short one.
    if (full_) {
        btSimulationIslandManager::updateActivationState(world, dispatcher);
        return;
    }
    for (int k = 0; k < simulated_.size(); ++k) {
        btCollisionObject* o = objects[simulated_[k]];
        // Tags are positions in `simulated_`, not world indices, and must run from 0 without gaps
        // to match the union-find's size. With five objects of which 1 and 4 are dynamic,
        // `simulated_` is {1, 4}, the tags are 0 and 1, and the union-find has two elements.
        o->setIslandTag(k);
        o->setCompanionId(-1);
        o->setHitFraction(btScalar(1));
    }
    initUnionFind(simulated_.size());
    findUnions(dispatcher, world);
}

void IslandManager::storeIslandActivationState(btCollisionWorld* world) {
    if (full_) {
        btSimulationIslandManager::storeIslandActivationState(world);
        full_ = false;
        return;
    }
    const btCollisionObjectArray& objects = world->getCollisionObjectArray();
    for (int k = 0; k < simulated_.size(); ++k) {
        btCollisionObject* o = objects[simulated_[k]];
        o->setIslandTag(getUnionFind().find(k));
        // Bullet later reads `m_sz` as the index into the world's object array when it builds
        // islands, so the short position is translated back here: in the example with objects 1
        // and 4, element 1 receives 4.
        getUnionFind().getElement(k).m_sz = simulated_[k];
        o->setCompanionId(-1);
    }
}

DynamicsWorld::DynamicsWorld(btDispatcher* d, btBroadphaseInterface* bp, btConstraintSolver* s, btCollisionConfiguration* c,
                             WorldImpl& w)
    : btDiscreteDynamicsWorld(d, bp, s, c), owner_(w) {
    // Bullet owns and frees the manager it holds.
    m_islandManager->~btSimulationIslandManager();
    // The replacement is allocated with btAlignedAlloc because the base destructor destroys the
    // manager and releases it with btAlignedFree; a plain `new` would not match that.
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(IslandManager), 16)) IslandManager();
}

// Works out the object's broadphase box and notes the pose, shape and update revision it came
// from. updateAabbs compares against this record to decide whether the box can be kept, so code
// that moves an object outside the step should come through here to keep box and record together.
void DynamicsWorld::Rebox(btCollisionObject* o) {
    updateSingleAabb(o);
    ProxyBase* p = ProxyOf(o);
    if (!p) return;
    BoxBasis& box = BoxOf(*p);
    // A box too large for a moving object is refused and the object taken out of the simulation.
    box.valid = o->getActivationState() != DISABLE_SIMULATION && !BoxFollowsMotion(o);
    box.pose = o->getWorldTransform();
    box.shape = o->getCollisionShape();
    box.revision = o->getUpdateRevisionInternal();
}

// Objects enter and leave through these four wrappers so that ObjectsChanged follows each change.
// Rigid bodies need overloads of their own because Bullet keeps extra lists for them in
// addRigidBody and removeRigidBody.
void DynamicsWorld::Add(btCollisionObject* o, int group, int mask) {
    addCollisionObject(o, group, mask);
    ObjectsChanged();
}
void DynamicsWorld::Remove(btCollisionObject* o) {
    removeCollisionObject(o);
    ObjectsChanged();
}
void DynamicsWorld::Add(btRigidBody* b, int group, int mask) {
    addRigidBody(b, group, mask);
    ObjectsChanged();
}
void DynamicsWorld::Remove(btRigidBody* b) {
    removeRigidBody(b);
    ObjectsChanged();
}
// Bullet fills a removed object's place with its last one, so stored indices point at the wrong
// object after a removal, and the wakeable list would still hold the removed pointer. Both lists
// are just marked here and rebuilt at the next step, so adding many objects in a row costs one
// rebuild.
void DynamicsWorld::ObjectsChanged() {
    wakeableStale_ = true;
    islands().ObjectsChanged();
    // Room for every object now, while one is entering: the scan's list never grows in a quiet step.
    if (wakeable_.capacity() < m_collisionObjects.size()) wakeable_.reserve(m_collisionObjects.size() * 2);
}

void DynamicsWorld::updateAabbs() {
    // A collider of no body sleeps from the moment it enters (static: nothing wakes it), so Bullet's
    // scan over every object would skip it anyway.
    if (wakeableStale_) {
        // A collider is left out only while it is both in a static group and asleep. Controllers,
        // attached colliders and bodies stay in the list even when they are inactive at the
        // moment, since they may wake before the next rebuild.
        wakeable_.resize(0);
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            ProxyBase* p = ProxyOf(o);
            const bool sleeper = p && p->kind == ProxyBase::Kind::Collider &&
                                 (p->group == kGroupStatic || p->group == kGroupStaticTrigger) &&
                                 o->getActivationState() == ISLAND_SLEEPING;
            if (!sleeper) wakeable_.push_back({o, p ? &BoxOf(*p) : nullptr, BoxFollowsMotion(o)});
        }
        wakeableStale_ = false;
    }
    // The forced mode ignores the kept boxes and works out each one anew, which also refreshes
    // their records.
    if (m_forceUpdateAllAabbs) {
        for (int i = 0; i < m_collisionObjects.size(); ++i) Rebox(m_collisionObjects[i]);
        return;
    }
    for (int i = 0; i < wakeable_.size(); ++i) {
        const Wakeable& w = wakeable_[i];
        btCollisionObject* o = w.object;
        if (!o->isActive()) continue;
        BoxBasis* box = w.box;
        if (box && box->valid && !w.followsMotion) {
            // Bullet moves only simulated bodies itself; anything else changes pose or shape
            // through setters that count the object's updates.
            bool same = o->getUpdateRevisionInternal() == box->revision;
            // The revision counts setter calls, so setting the same pose again raises it. When
            // shape and pose still have the same bits the box stands, and the new revision is
            // adopted so that the next step passes the cheap number test at once.
            if (!same && box->shape == o->getCollisionShape() && SameBits(box->pose, o->getWorldTransform())) {
                same = true;
                box->revision = o->getUpdateRevisionInternal();
            }
            if (same) {
                // The box it would work out is the one it holds: the broadphase only hears that it
                // is still among the moving.
                owner_.broadphase.Touch(o->getBroadphaseHandle());
                continue;
            }
        }
        Rebox(o);
    }
}

// Bullet derives a kinematic body's velocity from the distance between its interpolation pose and
// its current pose. The result repeats once the body has stood still: after a move, step 1 yields
// a velocity, step 2 yields the velocity of a resting body and is kept, and from step 3 on the
// work is skipped until something is set on the body.
void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (const auto& owned : owner_.bodies) {
        BodyProxy& b = *owned;
        btRigidBody* body = b.body.get();
        if (!b.inWorld || !b.isKinematic || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
        BodyProxy::Kept& k = b.kinematic;
        if (k.valid && k.step == timeStep && !body->getMotionState()) {
            // Nothing was set on it since its last working-out (Bullet writes a kinematic body's
            // state only here).
            if (body->getUpdateRevisionInternal() == k.revision) continue;
            // The revision differs, so the values themselves decide. Velocities and interpolation
            // state are compared too, because a setter may have changed them without touching the
            // pose, and then Bullet's calculation has to overwrite them.
            const btTransform& pose = body->getWorldTransform();
            if (SameBits(pose, k.pose) && SameBits(body->getInterpolationWorldTransform(), k.pose) &&
                SameBits(body->getLinearVelocity(), k.linear) && SameBits(body->getAngularVelocity(), k.angular) &&
                SameBits(body->getInterpolationLinearVelocity(), k.linear) &&
                SameBits(body->getInterpolationAngularVelocity(), k.angular)) {
                k.revision = body->getUpdateRevisionInternal();
                continue;  // it would write what it holds
            }
        }
        const btTransform& pose = body->getWorldTransform();
        // Must be read before the call below, which copies the current pose into the interpolation
        // pose; afterwards the two would match even for a body that has just moved, and its
        // velocity would be kept for the next step as well.
        const bool still = SameBits(body->getInterpolationWorldTransform(), pose);
        body->saveKinematicState(timeStep);
        k.valid = still && timeStep != 0 && !body->getMotionState();
        if (!k.valid) continue;
        k.pose = pose;
        k.linear = body->getLinearVelocity();
        k.angular = body->getAngularVelocity();
        k.step = timeStep;
        k.revision = body->getUpdateRevisionInternal();
    }
}

namespace {
// A velocity of -0 does not count as zero here. The body then takes the ordinary path, which gives
// a correct prediction at full cost.
bool IsZero(const btVector3& v) {
    static const btVector3 zero(0, 0, 0);
    return SameBits(v, zero);
}
}  // namespace

// Does Bullet's damping and prediction for each simulated body, but keeps the result for a body
// without velocity. Such a body is predicted to the same place each step, so a pile at rest costs
// a few comparisons per body.
void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        ProxyBase* p = ProxyOf(body);
        BodyProxy::Predicted* kept = p && p->kind == ProxyBase::Kind::Body ? &static_cast<BodyProxy*>(p)->predicted : nullptr;
        // With no velocity (a sleeping body's is zeroed every step) damping leaves it as it is, and
        // the prediction is a function of the pose and the step alone.
        const bool still = IsZero(body->getLinearVelocity()) && IsZero(body->getAngularVelocity());
        // The interpolation pose is compared as well as the starting pose, since the kept answer
        // lives in the body itself: if something else has written over it, it has to be predicted
        // again.
        if (kept && still && kept->valid && kept->step == timeStep && SameBits(body->getWorldTransform(), kept->from) &&
            SameBits(body->getInterpolationWorldTransform(), kept->to))
            continue;
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        if (!kept) continue;
        // A moving body drops its kept prediction, so the first step after it stops calculates
        // once more before skipping can start again.
        kept->valid = still;
        if (!still) continue;
        kept->from = body->getWorldTransform();
        kept->to = body->getInterpolationWorldTransform();
        kept->step = timeStep;
    }
}

// ---------------------------------------------------------------- manifolds

namespace {
bool MakesContact(const btCollisionObject* a, const btCollisionObject* b) {
    return a->hasContactResponse() && b->hasContactResponse();
}
}  // namespace

// Splits manifolds in two. Pairs with contact response stay in Bullet's list, which the islands
// and the solver walk; the others, such as trigger pairs, go to `quiet_` so that those walks do
// not visit them. `readings_` runs parallel to Bullet's list and `quietReadings_` to `quiet_`:
// entry i describes manifold i, so both must grow and shrink together.
btPersistentManifold* Dispatcher::getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) {
    btPersistentManifold* m = btCollisionDispatcher::getNewManifold(b0, b1);
    if (MakesContact(b0, b1)) {
        // Room ahead, so that a new touch seldom allocates.
        if (readings_.size() == readings_.capacity()) readings_.reserve(std::max<std::size_t>(64, 2 * readings_.size()));
        readings_.emplace_back();
        return m;
    }
    m_manifoldsPtr.pop_back();  // Bullet put it last
    // Bullet keeps a manifold's position in its own list in `m_index1a`. For a quiet manifold the
    // field holds the position in `quiet_` instead, until releaseManifold puts it back.
    m->m_index1a = quiet_.size();
    quiet_.push_back(m);
    if (quietReadings_.size() == quietReadings_.capacity())
        quietReadings_.reserve(std::max<std::size_t>(64, 2 * quietReadings_.size()));
    quietReadings_.emplace_back();
    return m;
}

// The same index can be valid in both lists, so comparing the pointer stored at that place tells
// which list owns the manifold. Removing entry 0 of three quiet ones moves entry 2 to place 0,
// renumbers it and moves its reading the same way.
void Dispatcher::releaseManifold(btPersistentManifold* m) {
    const int at = m->m_index1a;
    if (at >= 0 && at < quiet_.size() && quiet_[at] == m) {
        quiet_.swap(at, quiet_.size() - 1);
        quiet_[at]->m_index1a = at;
        quiet_.pop_back();
        quietReadings_[static_cast<std::size_t>(at)] = quietReadings_.back();
        quietReadings_.pop_back();
        // Bullet frees it from the end of its own list, which leaves the others in place.
        m->m_index1a = m_manifoldsPtr.size();
        m_manifoldsPtr.push_back(m);
    } else if (at >= 0 && static_cast<std::size_t>(at) < readings_.size()) {
        // Bullet moves its last manifold into the freed place: the readings follow.
        readings_[static_cast<std::size_t>(at)] = readings_.back();
        readings_.pop_back();
    }
    btCollisionDispatcher::releaseManifold(m);
}

// ---------------------------------------------------------------- pose chains

// ---------------------------------------------------------------- pair filter

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Asked when two boxes begin to overlap, and the answer lasts as long as the pair does. Groups
    // are compared first as the cheapest test, then layers, then body ownership. Objects without a
    // proxy pair with nothing.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    auto* pa = ProxyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    auto* pb = ProxyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!pa || !pb) return false;
    if (!world_.LayersCollide(pa->layer, pb->layer)) return false;
    auto bodyOf = [](ProxyBase* p) -> BodyProxy* {
        return p->kind == ProxyBase::Kind::Body ? static_cast<BodyProxy*>(p) : static_cast<ColliderProxy*>(p)->body;
    };
    BodyProxy* ba = bodyOf(pa);
    BodyProxy* bb = bodyOf(pb);
    // Colliders of one body do not meet each other or that body's own triggers. Two static
    // colliders both have a null body, and the first half of the test keeps that from counting as
    // a shared one.
    if (ba && ba == bb) return false;
    auto* ca = pa->kind == ProxyBase::Kind::Collider ? static_cast<ColliderProxy*>(pa) : nullptr;
    auto* cb = pb->kind == ProxyBase::Kind::Collider ? static_cast<ColliderProxy*>(pb) : nullptr;
    bool triggerPair = (ca && ca->trigger) || (cb && cb->trigger);
    if (triggerPair) {
        // A controller's own triggers (a hand's hit box) do not touch it.
        if (ca && cb && ca->controller && cb->collider->transform()->IsChildOf(ca->collider->transform())) return false;
        if (ca && cb && cb->controller && ca->collider->transform()->IsChildOf(cb->collider->transform())) return false;
        return true;
    }
    // Contacts without a dynamic body have nothing to solve.
    return IsDynamic(ba) || IsDynamic(bb);
}

// ---------------------------------------------------------------- world

WorldImpl::WorldImpl() {
    // Every bit is set, so at the start each layer collides with all 32.
    for (auto& row : layerCollides) row = 0xFFFFFFFFu;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(gravity));
    // Static objects are re-boxed when they move; nothing else needs a per-step update.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(&WorldImpl::NearCallback);
}

// A trigger only needs a yes or no. Bullet's manifold for a sphere against a mesh or height field
// collects every triangle in reach, which makes large sensors on moving creatures expensive over
// the terrain; one triangle within the radius answers it.
void WorldImpl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    WorldImpl& owner = static_cast<Dispatcher&>(d).owner;
    // Every proxy is the broadphase's own: it tells what its object is.
    const auto* q0 = static_cast<const LayeredBroadphase::Proxy*>(pair.m_pProxy0);
    const auto* q1 = static_cast<const LayeredBroadphase::Proxy*>(pair.m_pProxy1);
    const int k0 = q0->kind(), k1 = q1->kind();
    const bool colliders = LayeredBroadphase::IsColliderKind(k0) && LayeredBroadphase::IsColliderKind(k1);
    // `movedAt` equals `pass` for whatever was placed since the last step ended or during this
    // SyncIn, so `movedAt < pass` means untouched since the previous test. An object placed at
    // pass 8 is tested in the step that runs with pass 8, and its answer is kept in the one that
    // runs with pass 9.
    const bool triggerPair = colliders && (LayeredBroadphase::IsTriggerKind(k0) || LayeredBroadphase::IsTriggerKind(k1));
    // A trigger's answer stands while neither shape has moved since it was worked out: a zone
    // around things standing still costs nothing a step. (A pair answered below never has a test.)
    if (pair.m_algorithm && triggerPair && q0->movedAt < owner.pass && q1->movedAt < owner.pass) return;
    ColliderProxy* a = nullptr;
    ColliderProxy* b = nullptr;
    if (triggerPair) {
        a = ColliderProxyOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        b = ColliderProxyOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        ColliderProxy* sphere = nullptr;
        ColliderProxy* concave = nullptr;
        if (a->build.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE && IsConcave(b->build.shape.get())) {
            sphere = a;
            concave = b;
        } else if (b->build.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE && IsConcave(a->build.shape.get())) {
            sphere = b;
            concave = a;
        }
        // Either side may be the trigger; what matters is that one shape is a sphere and the other
        // concave. Returning here means that no algorithm or manifold is made for the pair, so
        // CollectTriggers has to learn of it from `quickOverlaps`.
        if (sphere) {
            btScalar r = static_cast<const btSphereShape*>(sphere->build.shape.get())->getRadius();
            btScalar dist = DistanceToConcave(concave->build.shape.get(), concave->object.getWorldTransform(),
                                              sphere->object.getWorldTransform().getOrigin(), r, true);
            // A sphere of radius 2 whose nearest triangle is 1.5 away is recorded, and exactly 2
            // still counts. Simulate empties the list before each step, so a lasting overlap has
            // to be found and added again every time.
            if (dist <= r) owner.quickOverlaps.emplace_back(a, b);
            return;
        }
    }
    if (!pair.m_algorithm) ++owner.pairsMet;
    // Bullet tests a pair when one of its objects is awake: the bodies' manifolds may change now.
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // The stamp tells CollectCollisions which bodies' manifolds may have changed. With both
    // objects asleep Bullet leaves the manifold alone, so no stamp is set and the earlier reading
    // remains good.
    if (!colliders && (o0->isActive() || o1->isActive())) {
        for (const btCollisionObject* o : {o0, o1})
            if (ProxyBase* p = ProxyOf(o); p && p->kind == ProxyBase::Kind::Body) static_cast<BodyProxy*>(p)->testedAt = owner.pass;
    }
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

// Transforms, colliders and rigidbodies hold raw pointers to the proxies and may outlive this
// world, so the watches are removed and the back pointers cleared before the proxies are freed.
// Objects leave Bullet's world before their memory goes.
WorldImpl::~WorldImpl() {
    for (auto* list : {&colliders, &parked})
        for (auto& p : *list) Unwatch(*p);
    for (auto& b : bodies) Unwatch(*b);
    for (auto& p : colliders) {
        if (p->inWorld) world.Remove(&p->object);
        if (p->collider) p->collider->proxy_ = nullptr;
    }
    for (auto& p : parked)
        if (p->collider) p->collider->parked_ = nullptr;
    parked.clear();
    for (auto& b : bodies) {
        if (b->inWorld) world.Remove(b->body.get());
        if (b->rb) b->rb->proxy_ = nullptr;
    }
    colliders.clear();
    bodies.clear();
}

// Bullet's pose has no scale. The scale goes into the shape when it is built, which is why a
// change of scale means a new shape and not just a new pose.
btTransform WorldImpl::ObjectPose(const Matrix4x4& m) {
    Quaternion q = m.rotation().normalized();
    return ToBt(m.GetPosition(), q);
}

// The offset is applied in the object's own space: with the object at (10, 0, 0), unrotated, and
// an offset of (0, 1, 0), the shape sits at (10, 1, 0); when the object turns, the offset turns
// with it.
btTransform WorldImpl::ShapePose(const Matrix4x4& m, const ShapeBuild& build) { return ObjectPose(m) * build.offset; }

// Each body carries its own gravity value, so changing the world's alone would not reach bodies
// already there. Applying the settings also wakes dynamic bodies, so something resting starts to
// respond to the new direction.
void WorldImpl::SetGravity(const Vector3& g) {
    gravity = g;
    world.setGravity(ToBt(g));
    for (auto& b : bodies) ApplyBodySettings(*b, false);
}

// Each layer has a row with one bit per other layer, and both rows are written so that
// LayersCollide gives the same answer in either order.
void WorldImpl::SetLayerCollision(int a, int b, bool collide) {
    auto set = [&](int x, int y) {
        if (collide)
            layerCollides[x] |= (1u << y);
        else
            layerCollides[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    broadphase.LayersChanged();
    // Existing pairs were filtered when they were made: rebuild those of the two layers.
    for (auto& p : colliders)
        if (p->inWorld && (p->layer == a || p->layer == b)) Reinsert(*p);
    // A body is filtered by its own layer, which may differ from those of its colliders, so it is
    // checked separately. Taking it out and putting it back discards its pairs and has them
    // filtered again.
    for (auto& bp : bodies)
        if (bp->inWorld && (bp->layer == a || bp->layer == b)) {
            RemoveBodyFromWorld(*bp);
            AddBodyToWorld(*bp);
        }
}

// Walks from the collider's own object towards the root and takes the nearest rigidbody that is
// present in this world. A rigidbody without a proxy is passed over, so its colliders fall to the
// next one up, or to none. Controllers stand alone even below a body.
BodyProxy* WorldImpl::FindBody(const Collider* c) const {
    if (c->isController_) return nullptr;
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->proxy_) return rb->proxy_;
    return nullptr;
}

// ---------------------------------------------------------------- watching transforms

namespace {
// Slot i lives in word i / 64 at bit i % 64: slot 70 is bit 6 of word 1.
void SetBit(std::vector<std::uint64_t>& bits, std::size_t i) {
    const std::size_t w = i >> 6;
    if (w >= bits.size()) bits.resize(w + 1, 0);  // room is made when a list grows; this is a guard
    bits[w] |= std::uint64_t{1} << (i & 63);
}
void ClearBit(std::vector<std::uint64_t>& bits, std::size_t i) {
    if ((i >> 6) < bits.size()) bits[i >> 6] &= ~(std::uint64_t{1} << (i & 63));
}
bool TestBit(const std::vector<std::uint64_t>& bits, std::size_t i) {
    return (i >> 6) < bits.size() && ((bits[i >> 6] >> (i & 63)) & 1u);
}
// The first set bit at or after i; SIZE_MAX when there is none.
std::size_t NextBit(const std::vector<std::uint64_t>& bits, std::size_t i) {
    // The mask drops the bits below i in the first word, so a search from 70 starts at bit 6 of
    // word 1. Words without a set bit are skipped whole, which keeps the scan short when few
    // things moved.
    std::size_t w = i >> 6;
    if (w >= bits.size()) return SIZE_MAX;
    std::uint64_t word = bits[w] & (~std::uint64_t{0} << (i & 63));
    while (!word) {
        if (++w >= bits.size()) return SIZE_MAX;
        word = bits[w];
    }
    return (w << 6) + static_cast<std::size_t>(std::countr_zero(word));
}
// The last slot of a list moved into `to`: its bit goes with it.
void MoveBit(std::vector<std::uint64_t>& bits, std::size_t from, std::size_t to) {
    // Counterpart of the lists' swap-removal. With five entries and slot 1 leaving, slot 4's bit
    // is copied to 1 and then cleared, so that the next entry to take slot 4 does not start out
    // marked. When the last entry itself leaves, its bit is simply cleared.
    if (from != to) {
        if (TestBit(bits, from))
            SetBit(bits, to);
        else
            ClearBit(bits, to);
    }
    ClearBit(bits, from);
}
// Rounds up to whole words: 65 slots need (65 + 63) / 64 = 2.
void RoomForBits(std::vector<std::uint64_t>& bits, std::size_t slots) {
    if (bits.size() * 64 < slots) bits.resize((slots + 63) / 64, 0);
}
}  // namespace

// Marks a bit and does nothing more, so a transform changed a hundred times between steps is
// placed once, in SyncIn.
void ProxyBase::TransformChanged() {
    if (world) world->NoteMoved(*this);
}

// The transform is going away, so it is forgotten here; otherwise a later Unwatch would call into
// it.
void ProxyBase::TransformDestroyed() { watched = nullptr; }

// A proxy watches one transform at a time. A parked proxy keeps its watch, so when its collider
// returns this finds the same transform and has nothing to do.
void WorldImpl::Watch(ProxyBase& p, Transform* t) {
    if (p.watched == t || !t) return;
    Unwatch(p);
    p.world = this;
    p.watched = t;
    t->AddWatcher(&p);
}

void WorldImpl::Unwatch(ProxyBase& p) {
    if (p.watched) p.watched->RemoveWatcher(&p);
    p.watched = nullptr;
}

void WorldImpl::NoteMoved(ProxyBase& p) {
    if (p.kind == ProxyBase::Kind::Collider) {
        auto& c = static_cast<ColliderProxy&>(p);
        // The slot of a parked proxy counts places in `parked`, so the number alone could name a
        // stranger in `colliders`. Comparing the pointer at that place sorts such proxies out.
        if (c.slot >= colliders.size() || colliders[c.slot].get() != &c) return;  // parked
        SetBit(movedColliders, c.slot);
        // SyncIn places a body's colliders while it handles the body, so the body is marked too;
        // without that its child's move would go unnoticed.
        if (c.body) SetBit(movedBodies, c.body->slot);
    } else {
        auto& b = static_cast<BodyProxy&>(p);
        if (b.slot < bodies.size() && bodies[b.slot].get() == &b) SetBit(movedBodies, b.slot);
    }
}

// ---------------------------------------------------------------- colliders

namespace {
// Takes the proxy at `slot` out of `list`, the last one filling its place.
std::unique_ptr<ColliderProxy> TakeSlot(std::vector<std::unique_ptr<ColliderProxy>>& list, std::size_t slot) {
    std::unique_ptr<ColliderProxy> out = std::move(list[slot]);
    // The last proxy takes the free place and learns its new slot, so removal takes constant time
    // but the list keeps no order. The test avoids moving the last element onto its own, already
    // emptied, place.
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
    return out;
}
}  // namespace

// Takes the collider's parked proxy back when there is one, so that Insert may keep its shape and
// switching a collider off and on stays cheap; otherwise it makes a new one. A collider that
// already has a proxy is left alone.
void WorldImpl::AddCollider(Collider* c) {
    if (!c || c->proxy_) return;
    std::unique_ptr<ColliderProxy> owned;
    ColliderProxy* back = c->parked_;
    if (back && back->slot < parked.size() && parked[back->slot].get() == back) owned = TakeSlot(parked, back->slot);
    c->parked_ = nullptr;
    const bool reuse = owned != nullptr;
    if (!owned) {
        owned = std::make_unique<ColliderProxy>();
        // Room for every proxy in both lists, so a later switch off or on moves one without growing
        // either: a new proxy is the moment to allocate, switching is not.
        const std::size_t all = colliders.size() + parked.size() + 1;
        for (auto* list : {&colliders, &parked})
            if (list->capacity() < all) list->reserve(std::max(all, 2 * list->capacity()));
        RoomForBits(movedColliders, colliders.capacity());
    }
    ColliderProxy& p = *owned;
    p.collider = c;
    p.transform = c->transform();
    p.gameObject = c->gameObject();
    p.id = c->id();
    p.controller = c->isController_;
    p.slot = colliders.size();
    p.object.setUserPointer(static_cast<ProxyBase*>(&p));
    c->proxy_ = &p;
    Watch(p, c->transform());
    colliders.push_back(std::move(owned));
    // Insert reads the current transform, so a mark left over from an earlier holder of this slot,
    // or set meanwhile, would have nothing to add.
    ClearBit(movedColliders, p.slot);
    p.body = nullptr;
    p.childIndex = -1;
    BodyProxy* b = FindBody(c);
    if (b) b->colliders.push_back(&p);
    // Has to be known before Insert, which chooses flags and group and works out the pose relative
    // to the body from it. The compound comes after, since it needs the built shape and that
    // relative pose.
    p.body = b;
    Insert(p, reuse);
    if (b && p.childIndex == -1 && !p.trigger && p.hasShape && p.build.compoundChild) RebuildCompound(*b);
}

// Parks the proxy instead of freeing it. The pairs it was part of are dropped without exit events,
// and clearing `proxy_` makes Dispatch skip events that are already queued for it.
void WorldImpl::RemoveCollider(Collider* c) {
    if (!c || !c->proxy_) return;
    ColliderProxy& p = *c->proxy_;
    Extract(p);
    Detach(p, true);
    ForgetPairs(p.id.Packed());
    c->proxy_ = nullptr;
    std::size_t slot = p.slot;
    if (slot < colliders.size() && colliders[slot].get() == &p) {
        // Runs before TakeSlot because it needs the list's size while the last entry is still in
        // its old place.
        MoveBit(movedColliders, colliders.size() - 1, slot);
        std::unique_ptr<ColliderProxy> owned = TakeSlot(colliders, slot);
        owned->slot = parked.size();
        owned->shapeStale = false;
        c->parked_ = owned.get();
        parked.push_back(std::move(owned));
    }
}

// For a collider that will not return: it is parked first, then taken out of the parked list. The
// temporary owns the proxy until the statement ends, so Unwatch still works on a live object.
void WorldImpl::DropCollider(Collider* c) {
    if (!c) return;
    RemoveCollider(c);
    ColliderProxy* back = c->parked_;
    c->parked_ = nullptr;
    if (back && back->slot < parked.size() && parked[back->slot].get() == back) Unwatch(*TakeSlot(parked, back->slot));
}

void WorldImpl::RebuildCollider(Collider* c) {
    if (!c || !c->proxy_) return;
    Reinsert(*c->proxy_);
}

// Builds the shape and puts the collider object into the Bullet world.
void WorldImpl::Insert(ColliderProxy& p, bool keepShape) {
    Collider* c = p.collider;
    const Transform* t = c->transform();
    Matrix4x4 m = t->localToWorldMatrix();
    p.lastMatrix = m;
    const Vector3 scale = AbsScale(m);
    // A shape is kept when its scale is unchanged, nothing marked it stale, and it is a kind that
    // can join a compound. Shapes with mesh or height data are built again on every insertion.
    keepShape = keepShape && p.hasShape && !p.shapeStale && scale == p.lastScale && !p.build.meshInterface &&
                p.build.heights.empty() && p.build.compoundChild;
    p.lastScale = scale;
    p.chain.Capture(t);
    p.lastParent = ParentOf(t);
    p.lastRoot = RootOf(t);
    p.layer = c->gameObject()->layer();
    p.trigger = !p.controller && c->isTrigger_;
    p.shapeStale = false;
    if (!keepShape) {
        // Assigning a fresh build releases the old shape, so by now the object must be out of the
        // world and no body in the world may still hold that shape in its compound.
        p.build = ShapeBuild{};
        c->BuildShape(p.build, p.lastScale);
    }
    // A collider that yields no shape stays registered and keeps its slot but does not enter the
    // world. A later Reinsert can still give it one.
    p.hasShape = p.build.shape != nullptr;
    if (!p.hasShape) return;
    p.object.setCollisionShape(p.build.shape.get());
    // Triggers push nothing. A body's solid colliders get the same flag because their contacts
    // come from the body's compound, and a second response here would count the push twice.
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (p.controller)
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    else if (p.trigger || p.body)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.object.setCollisionFlags(flags);
    if (p.controller)
        p.group = kGroupController;
    else if (p.trigger)
        p.group = p.body ? kGroupBodyTrigger : kGroupStaticTrigger;
    else
        p.group = p.body ? kGroupAttached : kGroupStatic;
    btTransform pose = ShapePose(m, p.build);
    // The relative pose comes from the two engine transforms and is then applied to Bullet's pose
    // of the body, which may lag behind. With the body's transform at x = 5, the collider's at 6
    // and Bullet's body still at 4, the offset is 1 and the collider is placed at 5, in line with
    // what is being simulated.
    if (p.body) {
        btTransform bodyPose = ObjectPose(p.body->rb->transform()->localToWorldMatrix());
        p.localToBody = bodyPose.inverse() * pose;
        pose = p.body->body->getWorldTransform() * p.localToBody;
    }
    p.object.setWorldTransform(pose);
    p.object.setInterpolationWorldTransform(pose);
    // Static objects sleep so that Bullet skips them; anything that moves with a body or a mover
    // must stay active for its trigger pairs to be tested.
    bool sleeps = p.group == kGroupStatic || p.group == kGroupStaticTrigger;
    p.object.forceActivationState(sleeps ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    world.Add(&p.object, p.group, MaskOf(p.group));
    // Follows Add because the broadphase handle, which carries the stamp read by NearCallback,
    // exists only once the object is in the world. The kept box is dropped as it described an
    // earlier stay there.
    Placed(p);
    p.box.valid = false;
    p.inWorld = true;
}

// Takes the object out of Bullet's world but leaves its shape, its slot and its place with a body.
// A second call does nothing.
void WorldImpl::Extract(ColliderProxy& p) {
    if (p.inWorld) world.Remove(&p.object);
    p.inWorld = false;
}

void WorldImpl::Reinsert(ColliderProxy& p) {
    BodyProxy* b = p.body;
    bool wasChild = b && p.childIndex >= 0;
    // The body's compound holds the old shape: take the body out before that shape goes.
    bool bodyWasIn = wasChild && b->inWorld;
    if (bodyWasIn) RemoveBodyFromWorld(*b);
    Extract(p);
    Insert(p);
    bool isChild = b && !p.trigger && p.hasShape && p.build.compoundChild;
    // Needed in both directions: a collider that just became a trigger must leave the compound,
    // and one that stopped being a trigger must join it. A body taken out above is still out here,
    // so the rebuild does not add it and the last line does.
    if (wasChild || isChild) RebuildCompound(*b);
    if (bodyWasIn && !b->inWorld) AddBodyToWorld(*b);
}

void WorldImpl::Detach(ColliderProxy& p, bool rebuild) {
    BodyProxy* b = p.body;
    if (!b) return;
    // The collider leaves the body's list before the rebuild, which would otherwise take it into
    // the new compound again.
    std::erase(b->colliders, &p);
    bool wasChild = p.childIndex >= 0;
    p.body = nullptr;
    p.childIndex = -1;
    if (rebuild && wasChild) RebuildCompound(*b);
}

// Leaves the compound alone, because the pose relative to the new body is unknown until Insert has
// run. Callers rebuild the compound after that. A null body makes the collider static.
void WorldImpl::Attach(ColliderProxy& p, BodyProxy* b) {
    p.body = b;
    if (b) b->colliders.push_back(&p);
}

// The collider's nearest body may have changed (a body enabled or disabled, the object re-parented).
void WorldImpl::Reattach(ColliderProxy& p) {
    BodyProxy* now = FindBody(p.collider);
    if (now == p.body) {
        p.lastParent = ParentOf(p.collider->transform());
        p.lastRoot = RootOf(p.collider->transform());
        return;
    }
    // The order matters: the old body's compound lets go of the shape before Insert builds a new
    // one, and the new body's compound is rebuilt last, once the shape and its relative pose are
    // ready.
    Extract(p);
    Detach(p, true);
    Attach(p, now);
    Insert(p);
    if (now && !p.trigger && p.hasShape && p.build.compoundChild) RebuildCompound(*now);
}

// Forgetting a pair means that the next comparison finds no old entry, so no exit event is queued.
// If the same two colliders touch again later, that is a new enter.
void WorldImpl::ForgetPairs(std::uint64_t id) {
    std::erase_if(triggerPairs, [id](const TriggerPair& t) { return t.a == id || t.b == id; });
    std::erase_if(contactPairs, [id](const ContactPair& t) { return t.a == id || t.b == id; });
}

// Places a controller at once instead of at the next step, so queries see it where it now stands.
// Recording the matrix and chain makes the next SyncIn find nothing left to do for this move.
void WorldImpl::PlaceController(ColliderProxy& p) {
    const Transform* t = p.collider->transform();
    Matrix4x4 m = t->localToWorldMatrix();
    p.lastMatrix = m;
    p.chain.Capture(t);
    if (!p.inWorld) return;
    btTransform pose = ShapePose(m, p.build);
    p.object.setWorldTransform(pose);
    Placed(p);
    world.Rebox(&p.object);
}

// The stamp is kept twice: on the collider's proxy, which outlasts removal from the world, and on
// the broadphase's proxy, which the pair tests read directly.
void WorldImpl::Placed(ColliderProxy& p) {
    p.movedAt = pass;
    if (btBroadphaseProxy* h = p.object.getBroadphaseHandle()) static_cast<LayeredBroadphase::Proxy*>(h)->movedAt = pass;
}

void WorldImpl::PlaceAttached(ColliderProxy& p, const btTransform& bodyPose) {
    if (!p.inWorld) return;
    p.object.setWorldTransform(bodyPose * p.localToBody);
    Placed(p);
    world.Rebox(&p.object);
}

// ---------------------------------------------------------------- bodies

void WorldImpl::AddBody(Rigidbody* rb) {
    if (!rb || rb->proxy_) return;
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& b = *owned;
    b.rb = rb;
    b.isKinematic = rb->isKinematic();
    b.transform = rb->transform();
    b.gameObject = rb->gameObject();
    b.id = rb->id();
    b.slot = bodies.size();
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(static_cast<ProxyBase*>(&b));
    Matrix4x4 m = rb->transform()->localToWorldMatrix();
    b.lastMatrix = m;
    b.chain.Capture(rb->transform());
    btTransform pose = ObjectPose(m);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // While a rigidbody is out of the world its velocities rest in the component; RemoveBody
    // stores them there. Switching a body off and on therefore keeps its motion.
    b.body->setLinearVelocity(ToBt(rb->velocity_));
    b.body->setAngularVelocity(ToBt(rb->angularVelocity_));
    b.layer = rb->gameObject()->layer();
    // Must be set before the colliders below are looked at, since FindBody recognises only
    // rigidbodies that have a proxy.
    rb->proxy_ = &b;
    Watch(b, rb->transform());
    bodies.push_back(std::move(owned));
    RoomForBits(movedBodies, bodies.capacity());
    ClearBit(movedBodies, b.slot);
    // Colliders below now belong to this body, unless a nearer body holds them.
    static ScratchBuffer<Collider*> belowBuffer;
    auto below = belowBuffer.Take();
    rb->gameObject()->GetComponentsInChildren(*below);
    for (Collider* c : *below)
        if (c->proxy_ && FindBody(c) == &b && c->proxy_->body != &b) {
            ColliderProxy& p = *c->proxy_;
            Extract(p);
            Detach(p, true);
            Attach(p, &b);
            Insert(p);
        }
    // The compound is completed before the body enters, so that its inertia comes from the real
    // shapes and it is added once, not once per collider.
    RebuildCompound(b);
    if (!b.inWorld) AddBodyToWorld(b);
}

void WorldImpl::RemoveBody(Rigidbody* rb) {
    if (!rb || !rb->proxy_) return;
    BodyProxy& b = *rb->proxy_;
    rb->velocity_ = FromBt(b.body->getLinearVelocity());
    rb->angularVelocity_ = FromBt(b.body->getAngularVelocity());
    // The body leaves first because its compound still points at the shapes that the loop below is
    // about to rebuild. Clearing `proxy_` next makes FindBody pass this rigidbody over when it
    // looks for the next one up.
    RemoveBodyFromWorld(b);
    rb->proxy_ = nullptr;
    // Its colliders go to the next body up, or become static.
    static ScratchBuffer<ColliderProxy*> orphansBuffer;
    auto orphans = orphansBuffer.Take();
    orphans->assign(b.colliders.begin(), b.colliders.end());
    for (ColliderProxy* p : *orphans) {
        Extract(*p);
        p->body = nullptr;
        p->childIndex = -1;
        BodyProxy* next = FindBody(p->collider);
        Attach(*p, next);
        Insert(*p);
        if (next && !p->trigger && p->hasShape && p->build.compoundChild) RebuildCompound(*next);
    }
    Unwatch(b);
    std::size_t slot = b.slot;
    if (slot < bodies.size() && bodies[slot].get() == &b) {
        // As in RemoveCollider, the bit moves while the list still has its full size, and the body
        // that fills the gap is told its new slot.
        MoveBit(movedBodies, bodies.size() - 1, slot);
        if (slot + 1 != bodies.size()) {
            bodies[slot] = std::move(bodies.back());
            bodies[slot]->slot = slot;
        }
        bodies.pop_back();
    }
}

// Makes a new compound from the body's solid colliders. `children[i]` must be the compound's child
// i, because contact points name a child by index: colliders box, trigger, sphere give the indices
// 0, -1, 1.
void WorldImpl::RebuildCompound(BodyProxy& b) {
    bool wasIn = b.inWorld;
    if (wasIn) RemoveBodyFromWorld(b);
    auto compound = std::make_unique<btCompoundShape>();
    b.children.clear();
    for (ColliderProxy* p : b.colliders) {
        p->childIndex = -1;
        if (p->trigger || !p->hasShape || !p->build.compoundChild) continue;
        p->childIndex = static_cast<int>(b.children.size());
        compound->addChildShape(p->localToBody, p->build.shape.get());
        b.children.push_back(p);
    }
    // The body is switched to the new shape before the old compound is freed by the move below.
    // Settings are applied afterwards since the inertia depends on the shape.
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    ApplyBodySettings(b, false);
    if (wasIn) AddBodyToWorld(b);
}

void WorldImpl::AddBodyToWorld(BodyProxy& b) {
    b.layer = b.rb->gameObject()->layer();
    world.Add(b.body.get(), kGroupBody, MaskOf(kGroupBody));
    b.box.valid = false;
    // Set before the settings are applied, because ApplyBodySettings wakes a body only when it is
    // marked as being in the world.
    b.inWorld = true;
    ApplyBodySettings(b, false);
}

void WorldImpl::RemoveBodyFromWorld(BodyProxy& b) {
    if (b.inWorld) world.Remove(b.body.get());
    b.inWorld = false;
}

// Copies the component's settings to Bullet's body. `readd` takes the body out and in again around
// the change; Bullet sorts a body into its list of non-static ones when it is added, so a switch
// between kinematic and dynamic needs that.
void WorldImpl::ApplyBodySettings(BodyProxy& b, bool readd) {
    Rigidbody* rb = b.rb;
    btRigidBody* body = b.body.get();
    b.isKinematic = rb->isKinematic();
    bool wasIn = b.inWorld;
    if (readd && wasIn) RemoveBodyFromWorld(b);
    const int flagsBefore = body->getCollisionFlags();
    int flags = flagsBefore & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb->isKinematic()) {
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        body->setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        // An empty compound leaves the inertia at zero, which Bullet treats as a body that torque
        // cannot turn.
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(rb->mass(), inertia);
        body->setMassProps(rb->mass(), inertia);
    }
    // Compared after the mass is set, because a mass of 0 changes Bullet's static flag as well.
    // The island and box lists were built from these flags.
    if (body->getCollisionFlags() != flagsBefore) world.KindChanged();
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The flag above keeps Bullet from overwriting this when the body is added, so one body can do
    // without gravity. Bullet's damping is set to zero because SyncIn applies drag itself.
    body->setGravity(rb->useGravity() && !rb->isKinematic() ? ToBt(gravity) : btVector3(0, 0, 0));
    body->setDamping(0, 0);
    RigidbodyConstraints c = rb->constraints();
    // A factor of 0 cancels motion along its axis: freezing X and Z gives (0, 1, 0), and the body
    // moves vertically only.
    body->setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                    HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                    HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                     HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                     HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    body->updateInertiaTensor();
    // AddBodyToWorld calls this method again without `readd`, and that inner call does the waking,
    // so nothing is left to do here.
    if (readd && wasIn) {
        AddBodyToWorld(b);
        return;
    }
    if (!b.inWorld) return;
    // addRigidBody puts mass-less bodies to sleep; kinematic bodies never sleep, a changed body wakes.
    if (rb->isKinematic()) {
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
}

// ---------------------------------------------------------------- stepping

void WorldImpl::Simulate(float dt) {
    // With no time to simulate, nothing is synchronised and no events arise; marked moves wait for
    // the next real step.
    if (dt <= 0) return;
    SyncIn(dt);
    quickOverlaps.clear();
    // Zero sub-steps makes Bullet advance by exactly `dt` in one go, without its own accumulator
    // and interpolation. The engine's fixed step already does that job.
    world.stepSimulation(dt, 0);
    ++pass;  // what SyncOut places is met at the next step
    SyncOut();
    CollectTriggers();
    CollectCollisions();
}

// Transforms moved by code since the last step go into the simulation.
void WorldImpl::SyncIn(float dt) {
    collidersSynced = 0;
    // Only colliders told of a move or a layer change since the last step can differ.
    for (std::size_t i = NextBit(movedColliders, 0); i < colliders.size(); i = NextBit(movedColliders, i + 1)) {
        ClearBit(movedColliders, i);
        ColliderProxy& p = *colliders[i];
        const Transform* t = p.transform;
        // Existing pairs were filtered with the old layer, so the object goes out and in again to
        // have them judged with the new one.
        if (p.gameObject->layer() != p.layer) {
            Reinsert(p);
            continue;
        }
        if (p.chain.Same(t)) continue;  // nothing on the way to the root moved
        if (!p.body) ++collidersSynced;  // a body's colliders are counted with it below
        // A different parent or root may mean a different nearest body, so the search is repeated.
        // Controllers have no body and skip it.
        if (!p.controller && (ParentOf(t) != p.lastParent || RootOf(t) != p.lastRoot)) {
            Reattach(p);
            continue;
        }
        if (p.body) continue;  // placed with its body below
        p.chain.Capture(t);
        Matrix4x4 m = t->localToWorldMatrix();
        // The chain can report a change although the final matrix is the same, for instance when a
        // parent and its child moved in opposite directions. Then the pose, and with it the kept
        // trigger answers, can stay.
        if (SameMatrix(m, p.lastMatrix)) continue;
        p.lastMatrix = m;
        if (AbsScale(m) != p.lastScale) {
            Reinsert(p);
            continue;
        }
        if (!p.inWorld) continue;
        p.object.setWorldTransform(ShapePose(m, p.build));
        Placed(p);
        world.Rebox(&p.object);
    }
    // Every body is visited, marked or not, because move targets and pending accelerations set no
    // bit.
    for (std::size_t bi = 0; bi < bodies.size(); ++bi) {
        BodyProxy& b = *bodies[bi];
        btRigidBody* body = b.body.get();
        Rigidbody* rb = b.rb;
        const Transform* t = b.transform;
        bool dynamic = !b.isKinematic;
        // Untold, neither the body's transform nor any of its colliders' moved, nor its layer.
        if (TestBit(movedBodies, bi)) {
            ClearBit(movedBodies, bi);
            if (b.gameObject->layer() != b.layer) {
                RemoveBodyFromWorld(b);
                AddBodyToWorld(b);
            }
            if (!b.chain.Same(t)) {
                b.chain.Capture(t);
                Matrix4x4 m = t->localToWorldMatrix();
                if (!SameMatrix(m, b.lastMatrix)) {
                    b.lastMatrix = m;
                    btTransform pose = ObjectPose(m);
                    body->setWorldTransform(pose);
                    // For a dynamic body the jump is a teleport and must not look like motion. A
                    // kinematic body keeps its old interpolation pose, because the difference is
                    // what saveKinematicState turns into velocity.
                    if (dynamic) body->setInterpolationWorldTransform(pose);
                    body->activate(true);
                }
            }
            // A child collider moved on its own (an animated hit box) or with the body.
            bool childMoved = false;
            btTransform bodyPose;
            bool havePose = false;
            for (ColliderProxy* p : b.colliders) {
                const Transform* ct = p->transform;
                if (p->chain.Same(ct)) continue;
                ++collidersSynced;
                p->chain.Capture(ct);
                Matrix4x4 mc = ct->localToWorldMatrix();
                if (SameMatrix(mc, p->lastMatrix)) continue;
                p->lastMatrix = mc;
                if (AbsScale(mc) != p->lastScale) {
                    Reinsert(*p);
                    continue;
                }
                if (!havePose) {
                    bodyPose = ObjectPose(b.lastMatrix);
                    havePose = true;
                }
                // Both poses come from engine transforms, so a collider that merely rode along
                // with its body yields its old offset again, apart from rounding. The tolerances
                // in the next line keep such noise from updating the compound.
                btTransform local = bodyPose.inverse() * ShapePose(mc, p->build);
                bool changed = !(local.getOrigin() - p->localToBody.getOrigin()).fuzzyZero() ||
                               local.getRotation().angleShortestPath(p->localToBody.getRotation()) > btScalar(1e-5);
                p->localToBody = local;
                if (changed && p->childIndex >= 0 && p->childIndex < b.compound->getNumChildShapes()) {
                    // The child moves inside the existing compound, which is much cheaper than a
                    // rebuild. The body's own box is worked out once after the loop, however many
                    // children moved.
                    b.compound->updateChildTransform(p->childIndex, local, true);
                    childMoved = true;
                }
                PlaceAttached(*p, body->getWorldTransform());
            }
            if (childMoved && b.inWorld) world.Rebox(body);
        }
        if (b.hasMovePosition || b.hasMoveRotation) {
            btTransform target = body->getWorldTransform();
            if (b.hasMovePosition) target.setOrigin(ToBt(b.movePosition));
            if (b.hasMoveRotation) target.setRotation(ToBt(b.moveRotation.normalized()));
            // A kinematic body keeps its interpolation pose here too: moved from x = 0 to 0.1 in a
            // step of 0.02, it gets a velocity of 5 and pushes what it meets accordingly. The
            // request flags stay set for SyncOut, which uses them to write the transform and then
            // clears them.
            body->setWorldTransform(target);
            if (dynamic) body->setInterpolationWorldTransform(target);
            body->activate(true);
        }
        if (dynamic && b.inWorld && body->isActive()) {
            btVector3 v = body->getLinearVelocity() + ToBt(b.pendingAcceleration * dt) * body->getLinearFactor();
            btVector3 w = body->getAngularVelocity() + ToBt(b.pendingAngularAcceleration * dt) * body->getAngularFactor();
            // Dividing by 1 + dt * drag keeps the direction for any drag that is not negative,
            // however large. With a step of 0.02 and a speed of 10, a drag of 1 gives about 9.8
            // and a drag of 100 gives 3.33, where subtracting would reverse the motion.
            v *= btScalar(1) / (btScalar(1) + dt * rb->drag());
            w *= btScalar(1) / (btScalar(1) + dt * rb->angularDrag());
            body->setLinearVelocity(v);
            body->setAngularVelocity(w);
        }
        // Accelerations count for one step and are dropped even when the body was asleep,
        // kinematic or out of the world and did not use them.
        b.pendingAcceleration = Vector3::zero();
        b.pendingAngularAcceleration = Vector3::zero();
        // Taken before the solver runs, so that a collision reports the speed of approach and not
        // what is left after the impact.
        b.preStepVelocity = body->getLinearVelocity();
    }
}

// Simulated poses go back to the transforms.
void WorldImpl::SyncOut() {
    for (auto& owned : bodies) {
        BodyProxy& b = *owned;
        btRigidBody* body = b.body.get();
        // Sleeping bodies, and kinematic ones without a move request, keep the transform that code
        // gave them.
        bool moved = b.hasMovePosition || b.hasMoveRotation || (!b.isKinematic && body->isActive());
        b.hasMovePosition = b.hasMoveRotation = false;
        if (!moved) continue;
        const btTransform& pose = body->getWorldTransform();
        Transform* t = b.rb->transform();
        t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Writing the transform marks the body as moved, just as a change by code would. Recording
        // the resulting matrix and chain lets the next SyncIn recognise the simulation's own write
        // and not feed it back, rounding included.
        b.lastMatrix = t->localToWorldMatrix();
        b.chain.Capture(t);
        for (ColliderProxy* p : b.colliders) {
            PlaceAttached(*p, pose);
            p->lastMatrix = p->collider->transform()->localToWorldMatrix();
            p->chain.Capture(p->collider->transform());
        }
    }
}

void WorldImpl::CollectTriggers() {
    std::vector<TriggerPair>& now = triggersNow;
    now.clear();
    // A trigger makes no contact: its manifolds are all in the dispatcher's quiet list.
    const std::uint64_t tested = pass - 1;  // the pass of the step just made
    int n = dispatcher.numQuietManifolds();
    for (int i = 0; i < n; ++i) {
        // A reading is reused when neither proxy was placed at or after the step just made,
        // matching the rule by which NearCallback skips the test. Positions written by SyncOut
        // carry the newer stamp and lead to a reread as well.
        TriggerReading& r = dispatcher.quietReading(i);
        if (!r.valid || !r.proxies[0] || !r.proxies[1] || r.proxies[0]->movedAt >= tested || r.proxies[1]->movedAt >= tested)
            Read(*dispatcher.quietManifold(i), r);
        if (r.touching) now.push_back({r.a, r.b, r.ca, r.cb});
    }
    for (auto [a, b] : quickOverlaps) {
        // The smaller id goes first, so a pair has one spelling whichever way it was found, and
        // this step's list can be compared with the last one.
        if (b->id.Packed() < a->id.Packed()) std::swap(a, b);
        now.push_back({a->id.Packed(), b->id.Packed(), Ref<Collider>(a->collider), Ref<Collider>(b->collider)});
    }
    auto less = [](const TriggerPair& x, const TriggerPair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
    auto same = [](const TriggerPair& x, const TriggerPair& y) { return x.a == y.a && x.b == y.b; };
    std::sort(now.begin(), now.end(), less);
    now.erase(std::unique(now.begin(), now.end(), same), now.end());
    std::size_t i = 0, j = 0;
    // Sorted already: it is an earlier `now`, and erasing from it keeps the order. Walking both
    // lists once is enough: old {(1,2), (3,4)} and now {(1,2), (2,5)} give stay for (1,2), enter
    // for (2,5) and exit for (3,4).
    const auto& old = triggerPairs;
    while (i < now.size() || j < old.size()) {
        if (j == old.size() || (i < now.size() && less(now[i], old[j]))) {
            events.push_back({EventKind::TriggerEnter, now[i].ca, now[i].cb, {}, {}});
            ++i;
        } else if (i == now.size() || less(old[j], now[i])) {
            events.push_back({EventKind::TriggerExit, old[j].ca, old[j].cb, {}, {}});
            ++j;
        } else {
            events.push_back({EventKind::TriggerStay, now[i].ca, now[i].cb, {}, {}});
            ++i;
            ++j;
        }
    }
    triggerPairs.swap(now);
}

void WorldImpl::Read(const btPersistentManifold& m, TriggerReading& r) {
    r.valid = true;
    r.touching = false;
    // The proxies are noted even when nothing touches, so that CollectTriggers can tell later
    // whether either has moved and the reading has expired.
    for (int k = 0; k < 2; ++k)
        r.proxies[k] = static_cast<const LayeredBroadphase::Proxy*>((k ? m.getBody1() : m.getBody0())->getBroadphaseHandle());
    ColliderProxy* a = ColliderProxyOf(m.getBody0());
    ColliderProxy* b = ColliderProxyOf(m.getBody1());
    if (!a || !b || !(a->trigger || b->trigger)) return;
    // Bullet also keeps points that are still slightly apart, with a positive distance. A trigger
    // needs real contact, so 0.005 does not count here although a collision would accept it.
    for (int j = 0; j < m.getNumContacts() && !r.touching; ++j) r.touching = m.getContactPoint(j).getDistance() <= 0;
    if (!r.touching) return;
    if (b->id.Packed() < a->id.Packed()) std::swap(a, b);
    r.a = a->id.Packed();
    r.b = b->id.Packed();
    r.ca = Ref<Collider>(a->collider);
    r.cb = Ref<Collider>(b->collider);
}

// The arrays in a reading have a fixed size; should Bullet keep more points per manifold, some
// would be cut off without notice.
static_assert(ManifoldReading::kMaxPoints == MANIFOLD_CACHE_SIZE);

// The pairs a manifold's touching points make, in the order they first appear, with those points.
void WorldImpl::Read(const btPersistentManifold& m, ManifoldReading& r) {
    r.valid = true;
    r.check = nullptr;
    r.bodies[0] = r.bodies[1] = nullptr;
    r.numPairs = r.numPoints = 0;
    ProxyBase* p0 = ProxyOf(m.getBody0());
    ProxyBase* p1 = ProxyOf(m.getBody1());
    if (!p0 || !p1) return;
    if (p0->kind != ProxyBase::Kind::Body && p1->kind != ProxyBase::Kind::Body) return;
    bool dyn0 = p0->kind == ProxyBase::Kind::Body && IsDynamic(static_cast<BodyProxy*>(p0));
    bool dyn1 = p1->kind == ProxyBase::Kind::Body && IsDynamic(static_cast<BodyProxy*>(p1));
    if (!dyn0 && !dyn1) return;
    // A point on a body names the compound's child by index, which `children` turns back into a
    // collider. An index outside the list falls back to the first child, and an empty list gives
    // null, so the point is skipped.
    auto colliderFor = [](ProxyBase* p, int index) -> ColliderProxy* {
        if (p->kind == ProxyBase::Kind::Collider) return static_cast<ColliderProxy*>(p);
        auto* b = static_cast<BodyProxy*>(p);
        if (index >= 0 && index < static_cast<int>(b->children.size())) return b->children[static_cast<std::size_t>(index)];
        return b->children.empty() ? nullptr : b->children.front();
    };
    auto bodyOf = [](ProxyBase* p) {
        return p->kind == ProxyBase::Kind::Body ? static_cast<BodyProxy*>(p) : static_cast<ColliderProxy*>(p)->body;
    };
    // One body is enough for the check, because NearCallback stamps both bodies of a pair
    // together.
    r.check = static_cast<BodyProxy*>(p0->kind == ProxyBase::Kind::Body ? p0 : p1);
    r.bodies[0] = bodyOf(p0);
    r.bodies[1] = bodyOf(p1);
    for (int j = 0; j < m.getNumContacts() && j < ManifoldReading::kMaxPoints; ++j) {
        const btManifoldPoint& pt = m.getContactPoint(j);
        // Accepts points up to 0.01 apart, so that a body resting with a tiny gap does not produce
        // exit and enter events in turn.
        if (pt.getDistance() > kTouching) continue;
        ColliderProxy* c0 = colliderFor(p0, pt.m_index0);
        ColliderProxy* c1 = colliderFor(p1, pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from 1 towards 0
        bool flipped = false;
        // As with triggers the smaller id goes first. The normal turns around with the swap so
        // that it still runs from the second collider to the first, and `flipped` records that the
        // velocity needs the same treatment.
        if (c1->id.Packed() < c0->id.Packed()) {
            std::swap(c0, c1);
            normal = -normal;
            flipped = true;
        }
        std::uint64_t a = c0->id.Packed(), b = c1->id.Packed();
        int k = 0;
        while (k < r.numPairs && !(r.pairs[k].a == a && r.pairs[k].b == b)) ++k;
        if (k == r.numPairs) {
            r.pairs[k] = {a, b, Ref<Collider>(c0->collider), Ref<Collider>(c1->collider), flipped};
            ++r.numPairs;
        }
        Vector3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
        // Tells which pair each point belongs to. Points that touch box, sphere and box again
        // against one floor give two pairs and the entries 0, 1, 0.
        r.pointPair[r.numPoints] = static_cast<std::uint8_t>(k);
        r.points[r.numPoints++] = {point, normal, static_cast<float>(pt.getDistance()), r.pairs[k].ca, r.pairs[k].cb};
    }
}

void WorldImpl::CollectCollisions() {
    std::vector<ContactPair>& now = contactsNow;
    now.clear();
    const std::uint64_t tested = pass - 1;  // the pass of the step just made
    auto velocityOf = [](const BodyProxy* b) { return b ? FromBt(b->preStepVelocity) : Vector3::zero(); };
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        ManifoldReading& r = dispatcher.reading(i);
        if (!r.valid || (r.check && r.check->testedAt == tested)) Read(*dispatcher.getManifoldByIndexInternal(i), r);
        if (r.numPairs == 0) continue;
        // Worked out every step even when the points are reused, since velocities change while a
        // contact stays. Static colliders count as zero. The result is first minus second: a body
        // falling at (0, -5, 0) onto a floor with the smaller id yields (0, 5, 0) after the flip.
        Vector3 relative = velocityOf(r.bodies[0]) - velocityOf(r.bodies[1]);
        for (int k = 0; k < r.numPairs; ++k) {
            const ManifoldReading::Pair& q = r.pairs[k];
            now.push_back({q.a, q.b, q.ca, q.cb, q.flipped ? -relative : relative, i, k});
        }
    }
    auto less = [](const ContactPair& x, const ContactPair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
    std::sort(now.begin(), now.end(), less);
    std::size_t i = 0, j = 0;
    const auto& old = contactPairs;
    while (i < now.size() || j < old.size()) {
        if (j == old.size() || (i < now.size() && less(now[i], old[j]))) {
            decltype(Event::points) points;
            // The stored position is good only within this call, as manifolds change places when
            // one is released. A reading can hold several pairs, so just the points of this pair
            // are copied.
            const ManifoldReading& r = dispatcher.reading(now[i].reading);
            for (int k = 0; k < r.numPoints; ++k)
                if (r.pointPair[k] == now[i].inReading) points.push_back(r.points[k]);
            events.push_back({EventKind::CollisionEnter, now[i].ca, now[i].cb, std::move(points), now[i].relativeVelocity});
            ++i;
        } else if (i == now.size() || less(old[j], now[i])) {
            // Nothing touches any more, so the exit carries the relative velocity recorded in the
            // last step in which the pair still did.
            events.push_back({EventKind::CollisionExit, old[j].ca, old[j].cb, {}, old[j].relativeVelocity});
            ++j;
        } else {
            // A contact that goes on produces no event; collisions report just their beginning and
            // end.
            ++i;
            ++j;
        }
    }
    contactPairs.swap(now);
}

// ---------------------------------------------------------------- callbacks

namespace {

// The collider's object, and its body's object when that is another one.
void TargetsOf(Collider* c, GameObject* out[2]) {
    out[0] = c->gameObject();
    out[1] = nullptr;
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != out[0]) out[1] = rb->gameObject();
}

ScratchBuffer<Ref<Component>> g_deliverTo;

// `only`: a callback bit the component must carry (0: every component).
template <class Fn>
void Deliver(GameObject* target, const char* where, const Ref<Collider>& other, std::uint32_t only, Fn&& fn) {
    // The object's combined mask rejects it before its components are walked. With `only` at 0 the
    // test passes for every object.
    if (!target || (target->callbacksOfComponents() & only) != only) return;
    // Callbacks may add or destroy components, so the receivers are collected first and the
    // component list is not walked while user code runs. Each reference is tested again before its
    // call, as is the other collider, which an earlier receiver may have destroyed.
    auto comps = g_deliverTo.Take();
    for (const auto& c : target->components())
        if (!c->IsDestroyed() && (c->callbackMask() & only) == only) comps->emplace_back(c.get());
    if (comps->empty()) return;
    for (auto& r : *comps) {
        Component* c = r.get();
        if (!c || c->IsDying() || !c->awoken() || !other) continue;
        // An exception is reported and stops at its own component, so the remaining receivers
        // still get the event.
        try {
            fn(c);
        } catch (...) {
            Application::ReportException(where, c);
        }
    }
}

}  // namespace

void WorldImpl::Dispatch() {
    // A callback may step the world and arrive here again. The depth count, lowered by the
    // destructor on every way out, tells the outermost call from such a nested one.
    if (events.empty()) return;
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(d) { ++n; }
        ~Depth() { --n; }
    } depth(dispatchDepth);
    // The two buffers take turns: the events of this step are run from one while callbacks fill the other.
    std::vector<Event> batch = std::move(eventsSpare);
    batch.clear();
    // `events` is empty from here on, so whatever callbacks cause is queued for the next Dispatch
    // and does not disturb the loop over `batch`.
    batch.swap(events);
    for (Event& e : batch) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        // A collider disabled, deactivated or destroyed by an earlier callback gets nothing more.
        if (!a || !b || !a->proxy_ || !b->proxy_) continue;
        GameObject* ta[2];
        GameObject* tb[2];
        TargetsOf(a, ta);
        TargetsOf(b, tb);
        // Each side is told of the other's collider, on the collider's object and also on its
        // body's object when that differs, so one event can reach up to four objects. Missing
        // targets are null and Deliver ignores them.
        auto trigger = [&](const char* where, void (Component::*fn)(Collider*), std::uint32_t only = 0) {
            for (GameObject* g : ta)
                Deliver(g, where, e.b, only, [&](Component* c) { (c->*fn)(e.b.get()); });
            for (GameObject* g : tb)
                Deliver(g, where, e.a, only, [&](Component* c) { (c->*fn)(e.a.get()); });
        };
        auto collision = [&](const char* where, void (Component::*fn)(const Collision&), bool enter) {
            // A callback that steps the world again gets records of its own.
            Collision ownA, ownB;
            // The outermost call reuses the shared records and the memory of their contact lists.
            // A nested call would overwrite them while an outer callback is still reading, hence
            // the local pair.
            Collision& recA = dispatchDepth == 1 ? toA : ownA;
            Collision& recB = dispatchDepth == 1 ? toB : ownB;
            recA.other = e.b;
            recA.relativeVelocity = e.relativeVelocity;
            recA.contacts.clear();
            recB.other = e.a;
            // The second side sees everything mirrored: the velocity and normals change sign and
            // the two colliders of a point swap roles, while the point and its separation stay as
            // they are.
            recB.relativeVelocity = -e.relativeVelocity;
            recB.contacts.clear();
            if (enter) {
                recA.contacts.assign(e.points.begin(), e.points.end());
                for (const ContactPoint& p : e.points)
                    recB.contacts.push_back({p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider});
            }
            for (GameObject* g : ta)
                Deliver(g, where, e.b, 0, [&](Component* c) { (c->*fn)(recA); });
            for (GameObject* g : tb)
                Deliver(g, where, e.a, 0, [&](Component* c) { (c->*fn)(recB); });
        };
        switch (e.kind) {
            case EventKind::TriggerEnter: trigger("OnTriggerEnter", &Component::OnTriggerEnter); break;
            // Stay comes every step for each lasting pair, so it is offered just to components
            // whose mask carries the bit; the other events go to all components.
            case EventKind::TriggerStay: trigger("OnTriggerStay", &Component::OnTriggerStay, kCallsTriggerStay); break;
            case EventKind::TriggerExit: trigger("OnTriggerExit", &Component::OnTriggerExit); break;
            case EventKind::CollisionEnter: collision("OnCollisionEnter", &Component::OnCollisionEnter, true); break;
            case EventKind::CollisionExit: collision("OnCollisionExit", &Component::OnCollisionExit, false); break;
        }
    }
    // Clearing lets go of the events but keeps the buffer's memory, which the next Dispatch takes
    // over.
    batch.clear();
    eventsSpare = std::move(batch);
}

}  // namespace detail
}  // namespace engine
