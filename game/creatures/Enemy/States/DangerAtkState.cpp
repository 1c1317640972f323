/*
 * Fights the guard zone's player, deciding anew on each Execute. A player in the zone and in reach
 * is attacked, one in the zone but out of reach is chased, and otherwise the enemy returns to
 * patrol. The campfire states borrow TurnToward for their own aiming.
 */
#include "game/creatures/Enemy/States/DangerAtkState.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/IState/PatrolState.h"
#include "game/creatures/IState/RoleKeys.h"

void DangerAtkState::OnEnter() {
    enemy->canAtk = true;
    enemy->currentState = EnemyState::Attack;
}

void DangerAtkState::Execute() {
    const bool inZone = enemy->IsPlayerInGuardZone();
    if (enemy->IsPlayerInAttackRange && inZone)
        Attack();
    else if (inZone)
        enemy->ChangeState<ChaseState>();
    else
        enemy->ChangeState<PatrolState>();
}

void DangerAtkState::TurnToward(Enemy& e, const engine::Vector3& target, float rate) {
    engine::Vector3 dir = (target - e.transform()->position()).normalized();
    // Flattening after normalising can leave a vector shorter than 1; only its heading matters for
    // the rotation.
    dir.y = 0;
    // A target at the same spot or straight overhead gives no heading, so the rotation stays as it
    // is.
    if (dir.sqrMagnitude() <= 0) return;
    const engine::Quaternion want = engine::Quaternion::LookRotation(dir);
    e.transform()->SetRotation(engine::Quaternion::Slerp(e.transform()->rotation(), want, rate * engine::Time::deltaTime()));
}

void DangerAtkState::Attack() {
    if (engine::Transform* player = enemy->guardZone ? enemy->guardZone->Player.get() : nullptr)
        TurnToward(*enemy, player->position(), 15);
    if (enemy->canAtk) {
        enemy->IsAttack = true;
        enemy->canAtk = false;
    }
}

void DangerAtkState::OnExit() { enemy->IsAttack = false; }
