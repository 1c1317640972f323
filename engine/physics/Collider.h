#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderProxy;
struct ShapeBuild;
struct WorldImpl;
}  // namespace detail

// Base of every shape that collides, blocks the character mover and answers queries. It is in the
// world while it is enabled on an active object. It belongs to the nearest enabled Rigidbody on its
// object or above it (all colliders of a body move as one compound); without one it is static and
// follows its transform, at the next fixed step, when code or a tween moves it. A change of layer,
// scale or parent is also taken at the next fixed step. A non-uniform scale under a rotated parent is
// approximated by the lossy scale.
//
// Triggers (isTrigger) report OnTriggerEnter once, OnTriggerStay at every fixed step while the shapes
// overlap and OnTriggerExit when they part. A pair is only tested when one side is a rigid body
// (kinematic included) or a character controller: static triggers never see static colliders.
// Callbacks go to every component of both objects, and of the rigid body's object when the collider
// belongs to a body on another object; disabled components receive them too, so that a script can
// switch itself on in response. Enabling a trigger, or moving or teleporting either side into an
// existing overlap, gives an enter. Deactivating an object or disabling (or destroying) a collider
// sends no exit: the pair is forgotten, and a later overlap is a new enter. A collider disabled by a
// callback receives nothing more from that step. Pairs on layers ignored by the layer collision matrix
// never touch. OnCollisionEnter/Exit work the same way for solid contacts with a dynamic body.
class Collider : public Component {
public:
    ~Collider() override;
    bool CanAffectUi() const override { return false; }

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    // The body this collider moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as the world last placed it; zero while not in the world.
    Bounds bounds() const;
    // The point of the collider nearest to `point` (the point itself when inside). Meshes and height
    // fields answer with their bounds.
    Vector3 ClosestPoint(const Vector3& point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;
    // The shape for the given absolute world scale; leaving out.shape empty keeps the collider out of
    // the world (for example an empty mesh).
    virtual void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const = 0;
    // Rebuilds the shape in the world after a property change.
    void ShapeChanged();

    Vector3 center_ = Vector3::zero();
    bool isTrigger_ = false;
    bool isController_ = false;

private:
    friend struct detail::WorldImpl;
    friend class CharacterController;
    detail::ColliderProxy* proxy_ = nullptr;   // while in the world
    detail::ColliderProxy* parked_ = nullptr;  // while disabled: kept by the world for the next enable
};

}  // namespace engine
