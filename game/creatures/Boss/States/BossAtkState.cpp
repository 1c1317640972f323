/*
 * Runs the biting phase of a boss. Each Execute first looks for a reason to leave: the night
 * events being off leads to escape, a target out of range back to the chase, a dead target to the
 * patrol wait. Otherwise the boss keeps turning to the target and bites when canAtk allows it.
 */
#include "game/creatures/Boss/States/BossAtkState.h"

#include "game/core/Managers/AudioManager.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/BossWorld.h"
#include "game/creatures/Boss/IBossTarget.h"
#include "game/creatures/Boss/States/BossChasingState.h"
#include "game/creatures/Boss/States/BossEscapeState.h"
#include "game/creatures/Boss/States/BossPatrolState.h"
#include "game/creatures/Enemy/States/DangerAtkState.h"

void BossAtkState::OnEnter() {
    enemy->canAtk = true;
    enemy->currentState = EnemyState::Attack;
}

void BossAtkState::Execute() {
    if (!bossworld::NightEvents()) {
        enemy->ChangeState<BossEscapeState>();
        return;
    }
    if (!enemy->PlayerInRange()) {
        enemy->ChangeState<BossChasingState>();
        return;
    }
    IBossTarget* target = enemy->Target();
    if (target->IsDead()) {
        enemy->ChangeState<BossPatrolState>();
        return;
    }
    DangerAtkState::TurnToward(*enemy, target->TargetTransform()->position(), 15);
    // canAtk is a latch: one bite clears it, so later frames only turn the boss until it is set
    // again, as OnEnter does.
    if (enemy->canAtk) {
        enemy->canAtk = false;
        enemy->IsAttack = true;
        if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::monsterAttack);
    }
}

void BossAtkState::OnExit() { enemy->IsAttack = false; }
