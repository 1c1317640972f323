#pragma once
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) { return (set & flag) == flag && flag != CollisionFlags::None; }

// A capsule mover: Move() slides the object along non-trigger colliders (static ones, bodies' colliders
// and other controllers; the object's own hierarchy excluded), climbs steps up to stepOffset and
// slopes no steeper than slopeLimit. It sweeps an upright capsule (the object is expected to turn only
// about Y) and keeps skinWidth away from what it touches.
// It is itself a collider, never a trigger, without a rigid body: triggers, queries and bodies see it.
// Setting the transform teleports it. Move does nothing while the controller is disabled.
class CharacterController final : public Collider {
public:
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` (units per second, its y ignored) for this frame, falling under gravity.
    // Returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // Actual velocity of the last Move (its displacement over the frame time).
    const Vector3& velocity() const { return velocity_; }

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float s);
    // Degrees from the horizontal, 0..180.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float w);

    CharacterController() { isController_ = true; }

protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.08f;
    float fallSpeed_ = 0.0f;  // SimpleMove's vertical speed
    Vector3 velocity_;
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
