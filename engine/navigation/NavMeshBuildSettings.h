#pragma once
#include <string>

namespace engine {

// What the mesh is built for: one agent size, and the voxel and tile resolution.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;  // highest step an agent walks up
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.2f;     // horizontal voxel size
    float cellHeight = 0.1f;   // vertical voxel size
    int tileSize = 64;         // cells per tile side; obstacles rebuild whole tiles
    int maxObstacles = 256;    // carving obstacles alive at once
    // When set, the voxelised tiles are kept in this file and reused while the sources and
    // settings stay the same (loading skips rasterisation, the slow half of a build).
    std::string cacheFile;
};

}  // namespace engine
