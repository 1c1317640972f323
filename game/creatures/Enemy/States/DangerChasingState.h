#pragma once
// Fighters walk their patrol points with a pause at each, or chase the zone's player they see,
// re-targeting at most every 0.5 s and never while a path is being computed.
#include "engine/core/Object.h"
#include "game/creatures/IState/IState.h"

namespace engine {
class NavMeshAgent;
}
class Enemy;

class DangerChasingState : public IState {
public:
    explicit DangerChasingState(Enemy* e);
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Enemy* enemy;
    engine::Ref<engine::NavMeshAgent> _agent;
    float _lastSetDestinationTime = 0;
    float _updatePathInterval = 0.5f;
    float _enterTime = 0;
    bool _isObserving = false;
    float _observeTimer = 0;
    float _observeDuration = 3;

private:
    bool Usable() const;
    void UpdateMovementStatus();
    void ChaseOrAttackPlayer();
    void PatrolBehaviour();
};
