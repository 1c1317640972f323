#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> hitCollider;

    Collider* collider() const { return hitCollider.get(); }
    // The collider's body, or nullptr.
    Rigidbody* rigidbody() const;
    // The body's transform when the collider has a body, else the collider's own.
    Transform* transform() const;
};

}  // namespace engine
