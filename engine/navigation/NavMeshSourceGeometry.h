#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

// Geometry that the mesh build reads: a box or a triangle mesh in the object's local space,
// walkable or of another area (NotWalkableArea makes it a solid blocker). Read only at build time.
class NavMeshSourceGeometry : public Component {
public:
    enum class Shape { Box, Mesh };

    Shape shape() const { return shape_; }
    const Vector3& center() const { return center_; }
    const Vector3& size() const { return size_; }
    void SetBox(const Vector3& center, const Vector3& size);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);

    int area() const { return area_; }
    void SetArea(int area) { area_ = area; }

    // The geometry in world space, as the build takes it.
    NavMeshBuildSource ToBuildSource() const;

private:
    Shape shape_ = Shape::Box;
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    int area_ = NavMesh::WalkableArea;
};

}  // namespace engine
