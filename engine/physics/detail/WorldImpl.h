#pragma once
// Internal state of PhysicsWorld, shared by the module's sources.
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "engine/core/Object.h"
#include "engine/memory/BlockLists.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/detail/LayeredBroadphase.h"
#include "engine/physics/detail/Proxies.h"

namespace engine {

class CharacterController;
class GameObject;

namespace detail {

struct WorldImpl;

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const WorldImpl& w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const WorldImpl& world_;
};

// What a contact manifold gave when it was last read: the collider pairs its touching points make,
// with those points. A manifold changes only when its pair is tested, and a pair is tested only
// while one of its objects is awake, so the reading stands while `check` went untested.
struct ManifoldReading {
    static constexpr int kMaxPoints = 4;  // Bullet's manifold holds at most four
    struct Pair {
        std::uint64_t a = 0, b = 0;
        Ref<Collider> ca, cb;
        bool flipped = false;  // a is the manifold's second object: the velocity turns round
    };
    BodyProxy* check = nullptr;       // a body of the pair (a contact manifold always has one)
    BodyProxy* bodies[2] = {};        // whose velocities the pairs carry
    bool valid = false;
    std::uint8_t numPairs = 0, numPoints = 0;
    Pair pairs[kMaxPoints];
    std::uint8_t pointPair[kMaxPoints] = {};
    ContactPoint points[kMaxPoints];
};

// What a trigger pair's manifold gave when it was last read. The near callback tests a trigger
// pair again only when one of its colliders was placed, so the reading stands while neither of
// its proxies was.
struct TriggerReading {
    const LayeredBroadphase::Proxy* proxies[2] = {};
    bool valid = false;
    bool touching = false;  // a trigger pair (one of the two a trigger) with a point within
    std::uint64_t a = 0, b = 0;
    Ref<Collider> ca, cb;
};

// Carries the world to the near callback. The manifolds of pairs that make no contact (a trigger, a
// collider riding a body) are kept in a list of their own: the solver's list, which Bullet reorders
// as manifolds come and go, then holds contacts only, so trigger pairs never change its order.
// Beside the solver's list runs one of readings, kept in the same order.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, WorldImpl& w) : btCollisionDispatcher(config), owner(w) {}
    WorldImpl& owner;

    btPersistentManifold* getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    int numQuietManifolds() const { return quiet_.size(); }
    btPersistentManifold* quietManifold(int i) { return quiet_[i]; }
    ManifoldReading& reading(int i) { return readings_[static_cast<std::size_t>(i)]; }
    TriggerReading& quietReading(int i) { return quietReadings_[static_cast<std::size_t>(i)]; }

private:
    btAlignedObjectArray<btPersistentManifold*> quiet_;
    std::vector<ManifoldReading> readings_;
    std::vector<TriggerReading> quietReadings_;  // beside the quiet list, in its order
};

// Bullet's island scans visit the simulated bodies only. Bullet's own also sets, every step, what
// a static or kinematic object already holds from the last full scan (no island, no solver body,
// a whole step's travel); a full scan runs again whenever objects or their kinds change.
class IslandManager : public btSimulationIslandManager {
public:
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;
    void ObjectsChanged() { stale_ = true; }

private:
    btAlignedObjectArray<int> simulated_;  // places in the world's list of its simulated bodies
    bool stale_ = true;
    bool full_ = false;  // this step's scans are Bullet's own
};

// Bullet's world, with two of its per-step scans over every object narrowed to what can have
// changed. Each gives the same result, in the same order, as Bullet's own.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* d, btBroadphaseInterface* bp, btConstraintSolver* s, btCollisionConfiguration* c,
                  WorldImpl& w);
    // Visits only the objects that can be awake, in the world's order; one whose pose and shape
    // are those its box was last worked out for keeps that box.
    void updateAabbs() override;
    // Works the object's box out and notes what it was worked out for.
    void Rebox(btCollisionObject* o);
    // Every object enters and leaves the world through these.
    void Add(btCollisionObject* o, int group, int mask);
    void Remove(btCollisionObject* o);
    void Add(btRigidBody* b, int group, int mask);
    void Remove(btRigidBody* b);
    // A body turned kinematic or simulated.
    void KindChanged() {
        islands().ObjectsChanged();
        wakeableStale_ = true;
    }

protected:
    // Visits the bodies only, and skips a kinematic body whose velocities were worked out for the
    // pose it still holds.
    void saveKinematicState(btScalar timeStep) override;
    // Skips a simulated body that holds still where its last prediction was made from.
    void predictUnconstraintMotion(btScalar timeStep) override;

private:
    WorldImpl& owner_;
    void ObjectsChanged();
    IslandManager& islands() { return static_cast<IslandManager&>(*m_islandManager); }
    // The objects that can be awake, in the world's order, and whether the world changed since.
    struct Wakeable {
        btCollisionObject* object;
        BoxBasis* box;  // null for an object the world did not make
        bool followsMotion;
    };
    btAlignedObjectArray<Wakeable> wakeable_;
    bool wakeableStale_ = true;
};

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // Registration, driven by the components' enable state.
    // A removed collider's proxy is parked, shape and all, for its next enable; DropCollider frees it.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void DropCollider(Collider* c);
    void RebuildCollider(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void ApplyBodySettings(BodyProxy& b, bool readd);
    // Moves a controller's capsule object to where the mover put it.
    void PlaceController(ColliderProxy& p);

    void Simulate(float dt);
    void Dispatch();

    void SetGravity(const Vector3& g);
    bool LayersCollide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (layerCollides[a] >> b) & 1u;
    }
    void SetLayerCollision(int a, int b, bool collide);

    // Pose of a collider's shape from its transform's world matrix.
    static btTransform ShapePose(const Matrix4x4& m, const ShapeBuild& build);
    static btTransform ObjectPose(const Matrix4x4& m);

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config, *this};
    std::uint32_t layerCollides[32];
    LayeredBroadphase broadphase{layerCollides};
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config, *this};
    PairFilter filter{*this};

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<ColliderProxy>> parked;  // of disabled colliders
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    int collidersSynced = 0;  // colliders whose transform moved, at the last step
    // Slots in `colliders` and `bodies` whose transform moved or whose object changed layer since the
    // last sync, one bit each (a body's bit also stands for its colliders).
    std::vector<std::uint64_t> movedColliders, movedBodies;
    void Watch(ProxyBase& p, Transform* t);
    void Unwatch(ProxyBase& p);
    void NoteMoved(ProxyBase& p);

    // Contacts: pairs of collider ids (lower id first) seen at the last step.
    struct TriggerPair {
        std::uint64_t a = 0, b = 0;
        Ref<Collider> ca, cb;
    };
    struct ContactPair {
        std::uint64_t a = 0, b = 0;
        Ref<Collider> ca, cb;
        Vector3 relativeVelocity;  // a's velocity minus b's
        // Where its points are, while the step's list is made: the manifold's reading and the pair in it.
        int reading = 0;
        int inReading = 0;
    };
    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        std::vector<ContactPoint, memory::BlockAllocator<ContactPoint>> points;
        Vector3 relativeVelocity;
    };
    std::vector<TriggerPair> triggerPairs;
    std::vector<ContactPair> contactPairs;
    std::vector<Event> events;
    // Reused from step to step, so a steady step allocates nothing.
    std::vector<TriggerPair> triggersNow;
    std::vector<ContactPair> contactsNow;
    std::vector<Event> eventsSpare;
    // What a collision callback is handed, kept so that its contact lists keep their room.
    Collision toA, toB;
    int dispatchDepth = 0;
    // Trigger pairs answered without a Bullet manifold at the last step (sphere against mesh or terrain).
    std::vector<std::pair<ColliderProxy*, ColliderProxy*>> quickOverlaps;
    // Pairs that came close and got Bullet's collision test made for them (which allocates).
    long long pairsMet = 0;
    // The collision pass to come: a collider placed since the last one carries this number.
    std::uint64_t pass = 1;

private:
    // `keepShape`: a primitive shape built at the same scale stays.
    void Insert(ColliderProxy& p, bool keepShape = false);
    void Extract(ColliderProxy& p);
    void Reinsert(ColliderProxy& p);
    void Attach(ColliderProxy& p, BodyProxy* b);
    void Detach(ColliderProxy& p, bool rebuild);
    void Reattach(ColliderProxy& p);
    void RebuildCompound(BodyProxy& b);
    void AddBodyToWorld(BodyProxy& b);
    void RemoveBodyFromWorld(BodyProxy& b);
    BodyProxy* FindBody(const Collider* c) const;
    void ForgetPairs(std::uint64_t id);
    void SyncIn(float dt);
    void SyncOut();
    void CollectTriggers();
    void CollectCollisions();
    static void Read(const btPersistentManifold& m, ManifoldReading& r);
    static void Read(const btPersistentManifold& m, TriggerReading& r);
    void PlaceAttached(ColliderProxy& p, const btTransform& bodyPose);
    // The collider's pose was set for the pass to come.
    void Placed(ColliderProxy& p);
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);
};

}  // namespace detail
}  // namespace engine
