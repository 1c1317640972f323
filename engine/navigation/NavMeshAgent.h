#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/OffMeshLinkData.h"

namespace engine {

struct NavAgentState;
class NavigationWorld;

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,  // neither steers around others nor is pushed by them
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

// Moves its object over the navigation mesh. Simulated in the Navigation phase with the scaled
// frame time. Paths are planned at once, so pathPending() is false right after SetDestination.
// Every call is harmless on an agent that is disabled or off the mesh.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    void OnEnable() override;
    void OnDisable() override;

    bool isOnNavMesh() const;

    // Plans a path to the mesh point nearest to `target`. False (and no path) when the agent is
    // not on the mesh or the target has no mesh point within NavMesh::PathQueryExtents().
    bool SetDestination(const Vector3& target);
    // The last destination set, on the mesh; the agent's position before any.
    Vector3 destination() const;
    void ResetPath();
    bool pathPending() const { return false; }
    // From a successful SetDestination until ResetPath, Warp, a failed request or disabling;
    // arrival keeps it.
    bool hasPath() const;
    // Along the path to its (possibly partial) end; 0 without a path, infinity when unknown.
    float remainingDistance() const;

    // A stopped agent keeps its path and brakes by its acceleration.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool on) { isStopped_ = on; }

    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float d) { stoppingDistance_ = d < 0 ? 0 : d; }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float a) { acceleration_ = a < 0 ? 0 : a; }
    float angularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float a) { angularSpeed_ = a < 0 ? 0 : a; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r < 0.01f ? 0.01f : r; }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h < 0.01f ? 0.01f : h; }
    // The transform stands this far above the agent's point on the mesh.
    float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float o) { baseOffset_ = o; }

    Vector3 velocity() const;
    // Where the simulation has the object (transform space, base offset included), also while
    // updatePosition is off.
    Vector3 nextPosition() const;

    // Reached at the start of a link on its path; the agent waits there until CompleteOffMeshLink
    // (or, with autoTraverseOffMeshLink, crosses it in a straight line at its speed; off by
    // default, as creatures jump by script).
    bool isOnOffMeshLink() const;
    OffMeshLinkData currentOffMeshLinkData() const;
    // Puts the agent at the link's end and continues on its path.
    void CompleteOffMeshLink();
    bool autoTraverseOffMeshLink() const { return autoTraverseOffMeshLink_; }
    void SetAutoTraverseOffMeshLink(bool on) { autoTraverseOffMeshLink_ = on; }

    // With updatePosition off the script owns the transform's position (the agent still moves
    // in simulation); with updateRotation off, its rotation. While on, a transform moved by
    // code is adopted in the next Navigation phase.
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool on);
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool on) { updateRotation_ = on; }

    // Moves to the mesh point nearest to `position`; clears the path. False when there is none.
    bool Warp(const Vector3& position);

    // 0..99, lower is more important: an agent steers around agents of equal or lower number only.
    int avoidancePriority() const { return avoidancePriority_; }
    void SetAvoidancePriority(int p);
    ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidanceType_; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType t) { avoidanceType_ = t; }
    int areaMask() const { return areaMask_; }
    void SetAreaMask(int mask);

private:
    friend class NavigationWorld;
    friend class NavCrowd;

    NavigationWorld* World() const;
    bool live() const;  // enabled, registered and on the mesh
    // Puts the agent on the mesh near `simPosition`; keeps the destination if it had one.
    bool Place(NavigationWorld& w, const Vector3& simPosition, bool keepPath);
    bool Plan(NavigationWorld& w, const Vector3& target);
    void ClearPath();
    // Puts the transform at the agent's point, turned to `rotation` too when given (one change).
    void WriteTransform(const Quaternion* rotation = nullptr);

    std::unique_ptr<NavAgentState> state_;
    float stoppingDistance_ = 0.0f;
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
    int avoidancePriority_ = 50;
    int areaMask_ = NavMesh::AllAreas;
    ObstacleAvoidanceType avoidanceType_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    bool isStopped_ = false;
    bool autoTraverseOffMeshLink_ = false;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
};

}  // namespace engine
