/*
 * Holds the boss still and marked as stunned. Execute is empty, so the state lasts until other
 * code changes it.
 */
#include "game/creatures/Boss/States/BossLightScareState.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/creatures/Boss/Boss.h"

void BossLightScareState::OnEnter() {
    if (enemy->_agent) {
        enemy->_agent->SetIsStopped(true);
        enemy->_agent->ResetPath();
    }
    enemy->IsStunned = true;
}

void BossLightScareState::Execute() {}

// The agent stays stopped here; the chase and escape states start it again on entry.
void BossLightScareState::OnExit() { enemy->IsStunned = false; }
