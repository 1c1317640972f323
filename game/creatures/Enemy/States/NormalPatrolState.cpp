/*
 * Keeps the creature still while a countdown runs, then hands over to the state registered under
 * ChaseState.
 */
#include "game/creatures/Enemy/States/NormalPatrolState.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/IState/RoleKeys.h"

void NormalPatrolState::OnEnter() {
    // The integer Range leaves out its upper bound, so 3 is not drawn.
    timer = static_cast<float>(engine::Random::Range(1, 3));
    enemy->IsMoving = false;
    enemy->currentState = EnemyState::Patrol;
}

void NormalPatrolState::Execute() {
    timer -= engine::Time::deltaTime();
    if (timer <= 0) enemy->ChangeState<ChaseState>();
}
