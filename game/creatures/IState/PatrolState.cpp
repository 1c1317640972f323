/*
 * Counts down a random wait before asking for ChaseState, but checks for an attack first on each
 * tick, so a player within reach cuts the wait short.
 */
#include "game/creatures/IState/PatrolState.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/IState/RoleKeys.h"

void PatrolState::OnEnter() {
    timer = engine::Random::Range(0.5f, 1.0f);
    if (enemy) enemy->currentState = EnemyState::Patrol;
}

void PatrolState::Execute() {
    if (!enemy) return;
    // Reach alone is not enough; the player must also be in the guard zone.
    if (enemy->IsPlayerInAttackRange && enemy->IsPlayerInGuardZone()) {
        enemy->ChangeState<AtkState>();
        return;
    }
    timer -= engine::Time::deltaTime();
    if (timer <= 0) enemy->ChangeState<ChaseState>();
}
