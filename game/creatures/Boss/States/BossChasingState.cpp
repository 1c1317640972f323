/*
 * Steers a boss towards its target and decides when the hunt turns into a bite, a scare or the end
 * of the hunt. Execute tries the bite first, then the open chase through ChaseOutsideFire, which
 * subclasses replace, and last the case of a target guarded by a burning fire. With the scare flag
 * set the target is ignored and the boss only finishes its path.
 */
#include "game/creatures/Boss/States/BossChasingState.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossWorld.h"
#include "game/creatures/Boss/IBossTarget.h"
#include "game/creatures/Boss/States/BossAtkState.h"
#include "game/creatures/Boss/States/BossEscapeState.h"
#include "game/creatures/Boss/States/BossScareState.h"

void BossChasingState::OnEnter() {
    enemy->currentState = EnemyState::Chase;
    if (enemy->AgentUsable()) {
        enemy->_agent->SetIsStopped(false);
        enemy->_agent->ResetPath();
    }
    // Returning here skips the chase setup below, so speed 12 and Move_ID 0 do not replace the
    // escape's 24 and 1.
    if (enemy->inSideCF) {
        enemy->ChangeState<BossEscapeState>();
        return;
    }
    enemy->Move_ID = 0;
    if (enemy->_agent) {
        enemy->_agent->SetSpeed(12);
        enemy->_agent->SetAcceleration(36);
    }
    enemy->IsMoving = true;
}

void BossChasingState::ChaseOutsideFire(IBossTarget& target) {
    engine::NavMeshAgent* agent = enemy->_agent.get();
    const engine::Vector3 at = target.TargetTransform()->position();
    if (bossworld::InSnowLand(at)) {
        // The wolf waits at the border of the snow land.
        enemy->IsMoving = false;
        if (!agent->pathPending()) agent->ResetPath();
    } else {
        enemy->IsMoving = true;
        agent->SetDestination(at);
    }
}

void BossChasingState::Execute() {
    if (!enemy->AgentUsable()) return;
    engine::NavMeshAgent* agent = enemy->_agent.get();
    if (agent->isOnOffMeshLink() && !enemy->_isJumping) enemy->Jump();

    if (!enemy->scare) {
        IBossTarget* target = enemy->Target();
        if (!target || !target->TargetTransform()) return;
        const engine::Vector3 here = enemy->transform()->position();
        if (engine::Vector3::Distance(here, target->TargetTransform()->position()) <= enemy->Range) {
            agent->ResetPath();
            enemy->ChangeState<BossAtkState>();
            return;
        }
        // With the fire out, standing in its zone protects nobody, so both cases use the open
        // chase.
        if (bossworld::FireOut() || !target->InCampFire()) {
            ChaseOutsideFire(*target);
            return;
        }
        // No new destination is set while the fire guards the target: the boss runs out the path
        // it already has, and ending within 0.5 of its goal scares it.
        if (!agent->pathPending() && agent->remainingDistance() <= 0.5f) {
            agent->ResetPath();
            enemy->ChangeState<BossScareState>();
            return;
        }
        // Catches a boss that cannot reach the end of its path. Moving less than 0.1 between
        // frames adds up time, and one larger step clears it; with 0.02 s frames the scare comes
        // after about 25 still frames.
        if (engine::Vector3::Distance(here, _lastPos) < 0.1f) {
            _stuckTimer += engine::Time::deltaTime();
            if (_stuckTimer >= 0.5f) {
                agent->ResetPath();
                _stuckTimer = 0;
                _lastPos = here;
                enemy->ChangeState<BossScareState>();
                return;
            }
        } else {
            _stuckTimer = 0;
        }
        _lastPos = here;
        return;
    }

    // Only reached with scare set; nothing here gives the agent a new goal, so the end of the
    // current path ends the hunt.
    if (enemy->AtPathEnd()) enemy->EndHunt();
}

void BossChasingState::OnExit() { enemy->StopMoving(); }
