#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// World-space triangles given to the mesh build, for geometry that has no source component
// (map data, colliders). `indices` holds three entries per triangle.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    int area = 0;  // NavMesh::WalkableArea
};

}  // namespace engine
