#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnCollisionEnter/OnCollisionExit receive: the other collider of the contact, seen from the
// receiving side. Exit records carry no contact points.
struct Collision {
    Ref<Collider> other;
    Vector3 relativeVelocity;  // this side's velocity minus the other's, before the step
    std::vector<ContactPoint> contacts;

    Collider* collider() const { return other.get(); }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
