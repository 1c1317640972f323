/*
 * Chooses where the Santa boss runs when no burning fire guards the target. While ChristmasOn()
 * holds it follows anywhere; otherwise it follows inside the snow land, and once the target is
 * outside it finishes its path and stands.
 */
#include "game/creatures/Boss/States/SantaChasingState.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossWorld.h"
#include "game/creatures/Boss/IBossTarget.h"

void SantaChasingState::ChaseOutsideFire(IBossTarget& target) {
    engine::NavMeshAgent* agent = enemy->_agent.get();
    const engine::Vector3 at = target.TargetTransform()->position();
    if (Enemy::ChristmasOn()) {
        agent->SetDestination(at);
    } else if (bossworld::InSnowLand(at)) {
        enemy->IsMoving = true;
        // SnowLand() is not null here, because InSnowLand is false without one.
        agent->SetDestination(bossworld::SnowLand()->GetClosestInsidePoint(at));
    } else if (!agent->pathPending() && agent->remainingDistance() <= 0.5f) {
        // The Santa boss waits inside the snow land.
        enemy->IsMoving = false;
        agent->ResetPath();
    }
}
