/*
 * Turns a box or a triangle mesh into world-space triangles for the mesh build. The latest of
 * SetBox and SetMesh decides the shape, and ToBuildSource applies the transform as it stands at
 * the call.
 */
#include "engine/navigation/NavMeshSourceGeometry.h"

#include "engine/core/Transform.h"

namespace engine {

void NavMeshSourceGeometry::SetBox(const Vector3& center, const Vector3& size) {
    shape_ = Shape::Box;
    center_ = center;
    size_ = size;
}

void NavMeshSourceGeometry::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    shape_ = Shape::Mesh;
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

NavMeshBuildSource NavMeshSourceGeometry::ToBuildSource() const {
    NavMeshBuildSource out;
    out.area = area_;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    if (shape_ == Shape::Box) {
        const Vector3 h = size_ * 0.5f;
        // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 (binary 101) is +x, -y, +z.
        // kFaces relies on this numbering; {0, 4, 5, 1} are the corners with -y, the bottom face.
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
            out.vertices.push_back(m.MultiplyPoint3x4(center_ + corner));
        }
        // Two triangles per face; the build treats triangles as two-sided.
        static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (const auto& f : kFaces) out.indices.insert(out.indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
        return out;
    }
    out.vertices.reserve(vertices_.size());
    for (const Vector3& v : vertices_) out.vertices.push_back(m.MultiplyPoint3x4(v));
    out.indices = indices_;
    return out;
}

}  // namespace engine
