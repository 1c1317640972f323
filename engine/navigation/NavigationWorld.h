#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class OffMeshLink;
class NavCrowd;

// The navigation subsystem of an Application: the tiled mesh with its obstacle cache, the
// queries, and the agents, stepped in the Navigation phase (obstacles first, then agents).
class NavigationWorld final : public Subsystem {
public:
    explicit NavigationWorld(Application& app);
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    bool Build(const NavMeshBuildSettings& settings, std::span<const NavMeshBuildSource> extraSources);
    void Clear();
    bool isBuilt() const;
    const NavMeshBuildSettings& settings() const { return settings_; }
    bool lastBuildUsedCache() const { return usedCache_; }

    bool SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;

    // The mesh point nearest to `p` (3D distance) among polygons touching the box around it.
    bool FindNearest(const Vector3& p, const Vector3& halfExtents, const dtQueryFilter& filter,
                     std::uint32_t& ref, Vector3& nearest) const;

    // One frame of the Navigation phase.
    void Update(float dt);

    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(NavMeshObstacle* obstacle);
    // The link component behind a baked off-mesh connection.
    OffMeshLink* LinkByUserId(unsigned userId) const;

    dtNavMesh* navMesh() const;
    dtNavMeshQuery* query() const;
    // Changes whenever the mesh's polygons may have changed (build, clear, carving); never 0.
    std::uint64_t meshEpoch() const { return meshEpoch_; }

    static void FilterForMask(int areaMask, dtQueryFilter& filter);

private:
    struct Mesh;
    struct ObstacleEntry;
    void UpdateObstacles();
    void Unsettle(ObstacleEntry& e);
    void UnsettleAll();
    void Release(ObstacleEntry* e);  // unhooks it and keeps its storage
    void RebuildAgentsOnNewMesh();

    Application& app_;
    Application::HookId hook_ = 0;
    NavMeshBuildSettings settings_;
    std::unique_ptr<Mesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<Ref<NavMeshAgent>> agents_;
    // Entries in the order their obstacles were enabled (each decision below follows that order);
    // an entry's storage is kept for the next obstacle, so toggling one allocates nothing.
    std::vector<ObstacleEntry*> obstacles_;
    std::vector<std::unique_ptr<ObstacleEntry>> obstacleStore_;
    ObstacleEntry* freeObstacles_ = nullptr;
    // Entries the next update must look at: moved, new, not carved as set, or their transform gone.
    // A carved obstacle that stands still is in none of them and costs nothing.
    std::vector<ObstacleEntry*> unsettled_;
    std::uint64_t obstacleOrder_ = 0;
    std::vector<std::uint32_t> pendingRemovals_;  // obstacle refs the cache had no room to remove yet
    std::vector<NavMeshAgent*> frameAgents_;
    bool meshChanged_ = false;
    std::uint64_t meshEpoch_ = 1;
    bool cacheUpToDate_ = true;
    bool usedCache_ = false;
    std::uint64_t obstacleSettingsSeen_ = 0;
    // The last nearest-point answers: chasers ask for the same target point frame after frame, and
    // the answer changes only with the point, the box, the filter's flags or the mesh.
    struct NearestAnswer {
        float p[3], h[3];
        unsigned short include, exclude;
        std::uint64_t epoch = 0;  // 0: empty
        std::uint32_t ref;
        Vector3 nearest;
    };
    mutable NearestAnswer nearest_[4] = {};
    mutable unsigned nearestNext_ = 0;
};

}  // namespace engine
