#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// The radius scales with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
