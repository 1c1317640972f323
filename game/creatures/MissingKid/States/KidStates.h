#pragma once
// The three states of a lost child.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

namespace engine {
class NavMeshAgent;
}
class Kid;

// Stands scared in its camp.
class KidScareState : public IState {
public:
    explicit KidScareState(Kid* kid) : _kid(kid) {}
    void OnEnter() override;
    void Execute() override {}
    void OnExit() override;
    Kid* _kid;
};

// Keeps to a point 2 m to the rescuer's right; home to the fire when the rescuer is gone or dead.
class KidFollowState : public IState {
public:
    explicit KidFollowState(Kid* kid) : _kid(kid) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override {}
    Kid* _kid;
    engine::Ref<engine::Transform> player;
    float _nextSetDestinationTime = 0;

private:
    void GoToCampfire();
    void Follow();
};

// Walks between random points 10 to 14 m around the fire, waiting 2.5 to 4.5 s at each.
class KidPatrolState : public IState {
public:
    explicit KidPatrolState(Kid* kid);
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;
    void PickDestination();
    Kid* _kid;
    engine::Vector3 _targetPos;
    float _waitTimer = 0;
    float _waitDuration = 0;
    engine::Ref<engine::NavMeshAgent> agent;
    bool _hasStartedMove = false;
};
