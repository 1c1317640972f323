#pragma once
#include <span>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// The navigation mesh of the running Application: build and queries.
// Areas are numbered 0..15; an area mask holds bit (1 << area) for each area allowed.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;  // solid: blocks, never walked on
    static constexpr int JumpArea = 2;         // default area of off-mesh links
    static constexpr int MaxAreas = 16;

    // Builds from every active NavMeshSourceGeometry and OffMeshLink of the loaded scenes plus
    // `extraSources`, replacing any previous mesh. False (and no mesh) when nothing walkable is found.
    static bool Build(const NavMeshBuildSettings& settings, std::span<const NavMeshBuildSource> extraSources = {});
    static void Clear();
    static bool isBuilt();
    // Whether the last Build took its tiles from settings.cacheFile.
    static bool lastBuildUsedCache();

    // The nearest mesh point within maxDistance of sourcePosition, measured in 3D.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // True for a complete or partial path. Source and target are projected onto the mesh first
    // (within PathQueryExtents()).
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);

    // Half extents of the box searched to put path ends and destinations onto the mesh.
    static constexpr Vector3 PathQueryExtents() { return {10.0f, 5.0f, 10.0f}; }
};

}  // namespace engine
