/*
 * Checks a triangle list, stores it and turns it into a Bullet triangle mesh shape whenever the
 * collider's shape is built.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/detail/Proxies.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    bool ok = triangles.size() % 3 == 0;
    for (int i : triangles) ok = ok && i >= 0 && static_cast<std::size_t>(i) < vertices.size();
    if (!ok) {
        EngineLog::Errorf("MeshCollider on {}: {} indices for {} vertices do not form triangles",
                          gameObject() ? gameObject()->name() : std::string("?"), triangles.size(), vertices.size());
        // Clearing both lists leaves no shape to build; ShapeChanged still runs below, so the
        // former mesh does not linger in the world.
        vertices.clear();
        triangles.clear();
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::BuildShape(detail::ShapeBuild& out, const Vector3& scale) const {
    // Set before the early return, so that even an empty mesh is marked as unfit for a compound.
    out.compoundChild = false;
    if (triangles_.empty()) return;
    // The scale is baked into the vertices: scaled BVH meshes are slow to query.
    out.vertices.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        Vector3 s = Vector3::Scale(v, scale);
        out.vertices.insert(out.vertices.end(), {btScalar(s.x), btScalar(s.y), btScalar(s.z)});
    }
    // Bullet keeps pointers to the index and vertex arrays instead of copying them. Both therefore
    // live in `out` beside the shape, and must neither be resized nor freed while it exists.
    out.indices = triangles_;
    out.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(out.indices.size() / 3), out.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices_.size()), out.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshInterface.get(), true);
}

}  // namespace engine
