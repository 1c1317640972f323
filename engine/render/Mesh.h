#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone };

// Triangle mesh data. Triangles wind clockwise seen from the side their normals face.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    // Shared, built once: Cube 1 x 1 x 1; Sphere diameter 1; Capsule and Cylinder 2 high and
    // 1 wide; Cone 1 high with a base 1 wide, apex up; Plane 10 x 10 on XZ facing up;
    // Quad 1 x 1 on XY facing -Z. All centred on the origin.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Recomputes the bounds. Triangles that now point past the end are dropped (with an error).
    void SetVertices(std::vector<Vector3> v);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> n);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> c);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    // Extra channels 0..7 (channel 0 is also uv()); an engine error outside that range.
    void SetUVs(int channel, std::vector<Vector4> uvs);
    std::vector<Vector4> GetUVs(int channel) const;

    // Sub-mesh 0 unless given. Indices must be whole triangles within the vertex list; otherwise
    // the call is refused with an engine error and the mesh keeps its triangles.
    const std::vector<int>& triangles() const;
    bool SetTriangles(std::vector<int> triangles, int submesh = 0);
    const std::vector<int>& GetTriangles(int submesh) const;  // empty when out of range
    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    void SetSubMeshCount(int count);

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    void Clear();

private:
    bool Validate(const std::vector<int>& tris) const;
    std::string name_;
    std::vector<Vector3> vertices_, normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::array<std::vector<Vector4>, 8> uvs_;
    std::vector<std::vector<int>> submeshes_{1};
    Bounds bounds_;
};

}  // namespace engine
