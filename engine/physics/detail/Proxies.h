#pragma once
// Bullet-side state of the physics module, shared by its sources only (never included by game code).
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

namespace detail {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }
// A shape's offset inside its object: the collider's centre under the object's scale.
inline btTransform CenterOffset(const Vector3& center, const Vector3& scale) {
    return btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(center, scale)));
}

// Broadphase groups. Bodies collide with the world; collider objects exist for queries and triggers.
// A trigger without a rigid body never pairs with static colliders or other static triggers, so that
// many triggers placed in the level cost nothing while nothing moves through them.
enum Group : int {
    kGroupStatic = 1 << 0,         // collider of no rigid body
    kGroupBody = 1 << 1,           // a rigid body's compound (dynamics only)
    kGroupAttached = 1 << 2,       // collider of a rigid body (queries and triggers only)
    kGroupStaticTrigger = 1 << 3,  // trigger of no rigid body
    kGroupBodyTrigger = 1 << 4,    // trigger of a rigid body
    kGroupController = 1 << 5,     // character controller capsule
};
int MaskOf(int group);

// What a collider gives the world to build its Bullet shape.
struct ShapeBuild {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> vertices;  // kept alive for the mesh interface
    std::vector<int> indices;
    std::vector<float> heights;      // kept alive for a height field
    btTransform offset = btTransform::getIdentity();  // shape frame in the object's (unscaled) frame
    bool compoundChild = true;       // false: never part of a rigid body's compound (meshes, terrain)
};

// The transform's pose version as last seen: it changes with a move or a re-parenting anywhere
// above, so a still collider costs one comparison a step.
struct PoseChain {
    std::uint64_t version = 0;
    bool captured = false;
    void Capture(const Transform* t) {
        version = t ? t->poseVersion() : 0;
        captured = t != nullptr;
    }
    bool Same(const Transform* t) const { return captured && t && t->poseVersion() == version; }
};

struct BodyProxy;

// What the object's broadphase box was last worked out for. A box made when the object entered the
// world has no contact margin yet, so that one never counts.
struct BoxBasis {
    btTransform pose;
    const btCollisionShape* shape = nullptr;
    int revision = 0;  // the object's update count then: unchanged, so are its pose and shape
    bool valid = false;
};

struct WorldImpl;

// Every proxy watches its transform, so the per-step sync visits only what moved.
struct ProxyBase : TransformWatcher {
    enum class Kind { Collider, Body };
    explicit ProxyBase(Kind k) : kind(k) {}
    ProxyBase(const ProxyBase&) = delete;
    ProxyBase& operator=(const ProxyBase&) = delete;
    void TransformChanged() override;
    void TransformDestroyed() override;
    Kind kind;
    int layer = 0;
    int group = 0;
    bool inWorld = false;
    WorldImpl* world = nullptr;
    Transform* watched = nullptr;
};

// Line-aligned, with what the per-step scan reads of a still collider in its first line.
struct alignas(64) ColliderProxy final : ProxyBase {
    ColliderProxy() : ProxyBase(Kind::Collider) {}
    const Transform* transform = nullptr;  // the collider's, cached for the per-step scan
    const GameObject* gameObject = nullptr;
    PoseChain chain;
    BodyProxy* body = nullptr;
    bool trigger = false;
    bool controller = false;
    bool hasShape = false;
    bool shapeStale = false;  // a property changed while parked: build the shape again
    Collider* collider = nullptr;  // valid while registered: the collider unregisters before it dies
    ObjectId id;
    btCollisionObject object;
    ShapeBuild build;
    Matrix4x4 lastMatrix;
    Vector3 lastScale = Vector3::one();
    ObjectId lastParent;
    ObjectId lastRoot;
    btTransform localToBody = btTransform::getIdentity();  // shape pose in the body's frame
    int childIndex = -1;                                     // in the body's compound
    std::size_t slot = 0;  // in the world's active or parked list
    std::uint64_t movedAt = 0;  // the collision pass its pose was last set for
    BoxBasis box;
};

struct BodyProxy final : ProxyBase {
    BodyProxy() : ProxyBase(Kind::Body) {}
    // The body's, cached for the per-step scan.
    const Transform* transform = nullptr;
    const GameObject* gameObject = nullptr;
    Rigidbody* rb = nullptr;
    ObjectId id;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> colliders;  // every collider attached to the body
    std::vector<ColliderProxy*> children;   // compound children, by child index
    PoseChain chain;
    Matrix4x4 lastMatrix;
    Vector3 pendingAcceleration;
    Vector3 pendingAngularAcceleration;
    bool isKinematic = false;  // the body's, kept with each settings change for the per-step scans
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    btVector3 preStepVelocity{0, 0, 0};
    std::size_t slot = 0;
    std::uint64_t testedAt = 0;  // the last collision pass a pair of the body was tested in
    // A kinematic body's last velocities worked out from a pose it had not left: the same pose and
    // step give the same velocities again.
    struct Kept {
        btTransform pose;
        btVector3 linear, angular;
        btScalar step = 0;
        int revision = 0;  // the body's update count then: unchanged, nothing was set on it since
        bool valid = false;
    } kinematic;
    // A still simulated body's predicted pose, worked out from `from` with no velocity: the same
    // pose and step predict the same again.
    struct Predicted {
        btTransform from, to;
        btScalar step = 0;
        bool valid = false;
    } predicted;
    BoxBasis box;
};

inline BoxBasis& BoxOf(ProxyBase& p) {
    return p.kind == ProxyBase::Kind::Collider ? static_cast<ColliderProxy&>(p).box : static_cast<BodyProxy&>(p).box;
}

inline ProxyBase* ProxyOf(const btCollisionObject* o) { return o ? static_cast<ProxyBase*>(o->getUserPointer()) : nullptr; }
inline ColliderProxy* ColliderProxyOf(const btCollisionObject* o) {
    ProxyBase* p = ProxyOf(o);
    return p && p->kind == ProxyBase::Kind::Collider ? static_cast<ColliderProxy*>(p) : nullptr;
}

}  // namespace detail
}  // namespace engine

namespace engine::detail {
// Closest point of a sphere, box or capsule shape placed at `pose` to p (p itself when inside).
// False for other shapes.
bool ClosestPointOnShape(const btCollisionShape* shape, const btTransform& pose, const btVector3& p, btVector3& out);
bool IsConcave(const btCollisionShape* shape);
// Smallest distance from `center` to the triangles of a mesh or height field placed at `pose`, when
// one lies within `radius`; +infinity otherwise. `first` stops at the first triangle within reach.
btScalar DistanceToConcave(const btCollisionShape* shape, const btTransform& pose, const btVector3& center,
                           btScalar radius, bool first);
}  // namespace engine::detail
