#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);
    // Full size in local units; negative components count as positive.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s);

protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
