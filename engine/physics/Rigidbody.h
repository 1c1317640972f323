#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
struct BodyProxy;
struct WorldImpl;
}  // namespace detail

enum class ForceMode {
    Force,           // mass-dependent, over the next fixed step
    Acceleration,    // mass-independent, over the next fixed step
    Impulse,         // mass-dependent, at once
    VelocityChange,  // mass-independent, at once
};

// Axes are world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A simulated body: the colliders on its object and below it (up to a nearer body) form its shape.
// A dynamic body writes its pose to the transform after each fixed step; setting the transform
// teleports it (velocity kept). A kinematic body follows its transform (scripts, tweens) and pushes
// dynamic bodies. The body's frame is its transform's: the centre of mass is the object's position.
// Drag damps velocity each step by 1 / (1 + dt * drag). Forces on a body that is not in the world
// (disabled, inactive object) are dropped.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float m);  // clamped to 1e-7 .. 1e9
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    float drag() const { return drag_; }
    void SetDrag(float d);  // negative counts as 0
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // The body's pose in the simulation (the transform's after each step).
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from `position`, applied at the body's collider point nearest to it. It falls off
    // linearly with that point's distance and stops at `radius` (radius 0: full force at any range).
    // The push direction comes from the centre lowered by upwardsModifier, which lifts bodies.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Moves the body to the pose at the next fixed step; a kinematic body pushes what is in the way.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::WorldImpl;
    void SettingsChanged();

    detail::BodyProxy* proxy_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;         // kept while out of the world
    Vector3 angularVelocity_;
};

}  // namespace engine
