/*
 * Stops the boss in a stun and polls the fire while a timer runs. A dead fire sends it back to the
 * chase, a full timer to the escape.
 */
#include "game/creatures/Boss/States/BossScareState.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossWorld.h"
#include "game/creatures/Boss/States/BossChasingState.h"
#include "game/creatures/Boss/States/BossEscapeState.h"

void BossScareState::OnEnter() {
    if (enemy->_agent) enemy->_agent->SetIsStopped(true);
    enemy->IsStunned = true;
    // Reset on entry, or a second scare would start with the time of the first.
    _timer = 0;
}

void BossScareState::Execute() {
    _timer += engine::Time::deltaTime();
    // Tested before the timer, so a fire that is out wins even when the wait ends in the same
    // frame.
    if (bossworld::FireOut())
        enemy->ChangeState<BossChasingState>();
    else if (_timer >= _scareTime)
        enemy->ChangeState<BossEscapeState>();
}

void BossScareState::OnExit() {
    if (enemy->_agent) enemy->_agent->SetIsStopped(false);
    enemy->IsStunned = false;
}
