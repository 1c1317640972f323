#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A static triangle mesh (level geometry). It never joins a rigid body's compound: under a body it
// keeps following its transform like a static collider.
class MeshCollider final : public Collider {
public:
    // Vertices in local space; three indices per triangle. Bad input (index out of range, a count not
    // a multiple of three) is refused with an engine error and leaves the collider without a shape.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace engine
