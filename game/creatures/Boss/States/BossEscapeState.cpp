/*
 * Sends the boss running to a random point behind it and ends the hunt when the path is done or
 * the time is up. The target is told that the hunt has stopped on entry, not when the boss is
 * finally gone.
 */
#include "game/creatures/Boss/States/BossEscapeState.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/IBossTarget.h"

// Picks a point 60 to 100 units behind the boss and up to 20 to either side. Draws of 80 and 10
// give a point 80 back and 10 to its right.
engine::Vector3 BossEscapeState::EscapePos() const {
    engine::Transform* t = enemy->transform();
    return t->position() - t->forward() * engine::Random::Range(60.0f, 100.0f) +
           t->right() * engine::Random::Range(-20.0f, 20.0f);
}

void BossEscapeState::OnEnter() {
    enemy->currentState = EnemyState::Escape;
    if (engine::NavMeshAgent* agent = enemy->_agent.get()) {
        agent->ResetPath();
        agent->SetDestination(EscapePos());
        // The states before stop the agent on their way out; the escape runs.
        agent->SetIsStopped(false);
        agent->SetSpeed(24);
        agent->SetAcceleration(72);
    }
    StartEscape = true;
    enemy->Move_ID = 1;
    enemy->IsMoving = true;
    _escapeStartTime = engine::Time::time();
    if (IBossTarget* target = enemy->Target()) target->WoftStopHunt();
}

void BossEscapeState::Execute() {
    engine::NavMeshAgent* agent = enemy->_agent.get();
    if (agent && agent->isOnOffMeshLink() && !enemy->_isJumping) enemy->Jump();
    if (!enemy->AgentUsable()) return;
    // The time limit ends the hunt even if the agent never gets to the end of its path.
    if (enemy->AtPathEnd() || engine::Time::time() - _escapeStartTime >= _escapeTimeout) enemy->EndHunt();
}

void BossEscapeState::OnExit() { enemy->StopMoving(); }
