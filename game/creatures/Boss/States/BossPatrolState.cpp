/*
 * Stops the boss for a short countdown and then hands over to the escape, which starts the agent
 * again.
 */
#include "game/creatures/Boss/States/BossPatrolState.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/States/BossEscapeState.h"

void BossPatrolState::OnEnter() {
    enemy->currentState = EnemyState::Patrol;
    if (enemy->_agent) enemy->_agent->SetIsStopped(true);
    // The integer Range leaves out its upper bound, so this gives 3.
    timer = static_cast<float>(engine::Random::Range(3, 4));
}

void BossPatrolState::Execute() {
    timer -= engine::Time::deltaTime();
    if (timer <= 0) enemy->ChangeState<BossEscapeState>();
}

void BossPatrolState::OnExit() {}
