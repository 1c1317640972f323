/*
 * Sends a creature towards a random point and returns it to PatrolState once the agent has arrived
 * or has no path left. Execute polls the agent in a fixed order: link, pending path, remaining
 * distance.
 */
#include "game/creatures/Enemy/States/NormalChasingState.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/IState/PatrolState.h"

void NormalChasingState::OnEnter() {
    if (enemy->AgentUsable()) {
        enemy->_agent->ResetPath();
        enemy->_agent->SetIsStopped(false);
    }
    enemy->IsMoving = true;
    enemy->GoToRandomPoint();
    enemy->currentState = EnemyState::Chase;
}

void NormalChasingState::Execute() {
    if (!enemy->AgentUsable()) return;
    engine::NavMeshAgent* agent = enemy->_agent.get();
    if (agent->isOnOffMeshLink()) {
        if (!enemy->_isJumping) enemy->Jump();
        return;
    }
    // Tested before the distance, because a path still being computed could otherwise pass for an
    // arrival and end the walk early.
    if (agent->pathPending()) {
        enemy->IsMoving = false;
    } else if (agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance()) {
        enemy->IsMoving = true;
    } else {
        enemy->ChangeState<PatrolState>();
    }
}

void NormalChasingState::OnExit() {
    if (enemy->AgentUsable()) {
        enemy->_agent->ResetPath();
        enemy->_agent->SetIsStopped(true);
    }
    enemy->IsMoving = false;
}
