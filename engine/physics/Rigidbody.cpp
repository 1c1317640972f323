/*
 * Forwards a component's settings, velocities, forces and moves to the Bullet body behind proxy_,
 * which is null while the component is out of the physics world. That pointer decides the path in
 * nearly every method: without it, settings and velocities stay in the members, forces are dropped
 * and moves go straight to the transform. With it, mass, gravity and constraints reach Bullet
 * through SettingsChanged, while plain accelerations and pose moves are only noted in the proxy
 * for the next fixed step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

Rigidbody::~Rigidbody() {
    if (!proxy_) return;
    // Find, not Get: leaving must not make a new world during teardown.
    if (auto* w = PhysicsWorld::Find()) w->impl().RemoveBody(this);
    proxy_ = nullptr;
}

void Rigidbody::OnEnable() {
    if (auto* w = PhysicsWorld::Get()) w->impl().AddBody(this);
}

void Rigidbody::OnDisable() {
    if (auto* w = PhysicsWorld::Find()) w->impl().RemoveBody(this);
}

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::SettingsChanged() {
    if (!proxy_) return;
    if (auto* w = PhysicsWorld::Find()) w->impl().ApplyBodySettings(*proxy_, false);
}

// The lower bound keeps the mass above zero, because Bullet takes a mass of zero to mean a static
// body.
void Rigidbody::SetMass(float m) {
    mass_ = std::clamp(m, 1e-7f, 1e9f);
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool on) {
    // Without this return, setting the same value again would stop a moving body.
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    if (!proxy_) return;
    // A kinematic body's velocity is Bullet's estimate from its moves; it must not carry over.
    proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
    proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet sorts bodies by kind when they are added: switch outside the world.
    if (auto* w = PhysicsWorld::Find()) w->impl().ApplyBodySettings(*proxy_, true);
}

// Drag is only stored; unlike the mass it is not passed on through SettingsChanged.
void Rigidbody::SetDrag(float d) { drag_ = std::max(0.0f, d); }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = std::max(0.0f, d); }

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const { return proxy_ ? FromBt(proxy_->body->getLinearVelocity()) : velocity_; }

// The member is written even for a kinematic body, whose Bullet velocity is left alone, so
// velocity() in the world still gives Bullet's value. A sleeping body is not moved by Bullet,
// hence the activate.
void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    if (!proxy_ || isKinematic_) return;
    proxy_->body->setLinearVelocity(ToBt(v));
    proxy_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy_ ? FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (!proxy_ || isKinematic_) return;
    proxy_->body->setAngularVelocity(ToBt(w));
    proxy_->body->activate(true);
}

Vector3 Rigidbody::position() const {
    return proxy_ ? FromBt(proxy_->body->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return proxy_ ? FromBt(proxy_->body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    if (!proxy_ || isKinematic_) return;
    btRigidBody* b = proxy_->body.get();
    b->activate(true);
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(ToBt(f)); break;
        // Summed up in the proxy, so several calls before one step add together.
        case ForceMode::Acceleration: proxy_->pendingAcceleration += f; break;
        case ForceMode::Impulse: b->applyCentralImpulse(ToBt(f)); break;
        // Writing the velocity directly bypasses the linear factor, Bullet's per-axis lock, so it
        // is multiplied in by hand.
        case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + ToBt(f) * b->getLinearFactor()); break;
    }
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (!proxy_ || isKinematic_) return;
    btRigidBody* b = proxy_->body.get();
    b->activate(true);
    switch (mode) {
        case ForceMode::Force: b->applyTorque(ToBt(t)); break;
        case ForceMode::Acceleration: proxy_->pendingAngularAcceleration += t; break;
        case ForceMode::Impulse: b->applyTorqueImpulse(ToBt(t)); break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + ToBt(t) * b->getAngularFactor());
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& position, ForceMode mode) {
    if (!proxy_ || isKinematic_) return;
    btRigidBody* b = proxy_->body.get();
    b->activate(true);
    // Bullet takes the point of attack relative to the centre of mass, in world axes.
    btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: b->applyForce(ToBt(f), rel); break;
        // Multiplying by the mass cancels Bullet's division by it: with mass 4, an acceleration of
        // 3 becomes a force of 12, and the centre still gains 3.
        case ForceMode::Acceleration: b->applyForce(ToBt(f * mass_), rel); break;
        case ForceMode::Impulse: b->applyImpulse(ToBt(f), rel); break;
        case ForceMode::VelocityChange: b->applyImpulse(ToBt(f * mass_), rel); break;
    }
}

// The body's own position is the first candidate for the push point, and a solid collider replaces
// it only when strictly nearer. A body with triggers alone is therefore still pushed. With force
// 100, radius 10 and the nearest point 4 away, the falloff is 0.6 and the push 60.
void Rigidbody::AddExplosionForce(float force, const Vector3& explosionPosition, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!proxy_ || isKinematic_) return;
    Vector3 at = position();
    float best = Vector3::Distance(at, explosionPosition);
    for (detail::ColliderProxy* p : proxy_->colliders) {
        if (p->trigger) continue;
        Vector3 c = p->collider->ClosestPoint(explosionPosition);
        float d = Vector3::Distance(c, explosionPosition);
        if (d < best) {
            best = d;
            at = c;
        }
    }
    if (radius > 0 && best > radius) return;
    float falloff = radius > 0 ? 1.0f - best / radius : 1.0f;
    Vector3 dir = (at - (explosionPosition - Vector3::up() * upwardsModifier)).normalized();
    // A lowered centre that falls on the push point leaves no direction, so the push goes straight
    // up.
    if (dir == Vector3::zero()) dir = Vector3::up();
    AddForceAtPosition(dir * (force * falloff), at, mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (!proxy_) {
        transform()->SetPosition(p);
        return;
    }
    // A later call before the step replaces this target. Position and rotation have separate
    // flags, so either can be moved alone.
    proxy_->hasMovePosition = true;
    proxy_->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!proxy_) {
        transform()->SetRotation(q);
        return;
    }
    proxy_->hasMoveRotation = true;
    proxy_->moveRotation = q;
}

void Rigidbody::Sleep() {
    if (!proxy_ || isKinematic_) return;
    btRigidBody* b = proxy_->body.get();
    // Cleared first, or the body would resume its old motion on waking.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!proxy_ || isKinematic_) return;
    proxy_->body->activate(true);
}

// A kinematic body, or one out of the world, never counts as sleeping.
bool Rigidbody::IsSleeping() const {
    return proxy_ && !isKinematic_ && proxy_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
