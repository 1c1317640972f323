#pragma once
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
    static float LeftToLastCorner(const NavMeshAgent& a, int ncorners);
    static int FindSteeringCorners(NavMeshAgent& a, dtNavMeshQuery* q, float dt);
    void Steer(NavigationWorld& world, NavMeshAgent& a, float dt);
    void Avoid(NavigationWorld& world, NavMeshAgent& a);
    void TraverseLink(NavMeshAgent& a, float dt);

    dtProximityGrid* grid_ = nullptr;
    int gridCapacity_ = 0;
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
