/*
 * Looks for a seen player in the zone first, and runs the inherited patrol step only when there is
 * none to attack or chase.
 */
#include "game/creatures/Enemy/States/DangerPatrolState.h"

#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/IState/RoleKeys.h"

void DangerPatrolState::Execute() {
    if (enemy->SawPlayer && enemy->IsPlayerInGuardZone()) {
        if (enemy->IsPlayerInAttackRange)
            enemy->ChangeState<AtkState>();
        else
            enemy->ChangeState<ChaseState>();
        return;
    }
    NormalPatrolState::Execute();
}
