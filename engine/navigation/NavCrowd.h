#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

class dtProximityGrid;
class dtObstacleAvoidanceQuery;
class dtNavMeshQuery;
struct dtObstacleAvoidanceParams;

namespace engine {

class NavMeshAgent;
class NavigationWorld;
enum class ObstacleAvoidanceType;

// Steps the agents of a NavigationWorld once a frame, in the order of Detour's crowd update
// (validity, neighbours, corners, steering, avoidance, integration, collisions, surface move),
// with avoidance priorities and links that wait for the script.
class NavCrowd {
public:
    NavCrowd();
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    void Step(NavigationWorld& world, const std::vector<NavMeshAgent*>& agents, float dt, bool meshChanged);

    // Detour's avoidance sampling for an agent of this quality.
    static dtObstacleAvoidanceParams AvoidanceParams(ObstacleAvoidanceType t);
    static constexpr float kQueryRangeInRadii = 12.0f;     // neighbours and walls considered for avoidance
    static constexpr float kOptimizeRangeInRadii = 30.0f;  // path shortcut look-ahead

private:
    void CollectNeighbours(int index);
    // Files the agents by the grid cells their boxes cover; false when Detour's grid must answer
    // instead (its pool would overflow, or a cell lies outside its coordinate range).
    bool FileCells(int n);
    // The ids Detour's proximity grid answers for this box, in its order.
    int QueryItems(float minx, float miny, float maxx, float maxy, unsigned short* ids, int maxIds);
    static float LeftToLastCorner(const NavMeshAgent& a, int ncorners);
    static int FindSteeringCorners(NavMeshAgent& a, dtNavMeshQuery* q, float dt);
    void Steer(NavigationWorld& world, NavMeshAgent& a, float dt);
    void Avoid(NavigationWorld& world, NavMeshAgent& a);
    void TraverseLink(NavMeshAgent& a, float dt);

    dtProximityGrid* grid_ = nullptr;  // made and filled only on steps the own filing cannot answer
    int gridCapacity_ = 0;             // the pool size of the grid, as the crowd would have it
    int gridMadeWith_ = 0;
    bool useGrid_ = false;
    // Every cell an agent's box covers (row, column, falling id, in one sortable key), sorted,
    // and which agents the current query has met.
    std::vector<std::uint64_t> cellItems_;
    std::vector<unsigned> seen_;
    unsigned queryStamp_ = 0;
    dtObstacleAvoidanceQuery* avoidance_ = nullptr;
    // What the neighbours of an agent are read for, side by side (valid during Step only).
    struct Body {
        Vector3 pos, vel, desiredVel;
        float radius, height;
        int priority;
        bool onLink;
    };
    std::vector<NavMeshAgent*> active_;  // valid during Step only
    std::vector<Body> bodies_;
    std::vector<Vector3> newPos_;
    std::vector<Vector3> push_;
};

}  // namespace engine
