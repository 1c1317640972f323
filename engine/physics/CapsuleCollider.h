#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// height is the full length, caps included; a height below two radii gives a sphere.
class CapsuleCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    // Axis of the capsule in local space: 0 = X, 1 = Y, 2 = Z (others are ignored).
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
