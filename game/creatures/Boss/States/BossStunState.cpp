#include "game/creatures/Boss/States/BossStunState.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/States/BossEscapeState.h"

void BossStunState::OnEnter() {
    enemy->IsStunned = true;
    if (!enemy->inSideCF) return;
    // A real-time delayed call; void once the boss went back to its pool or began another life.
    engine::Ref<Boss_> boss = enemy;
    const int serial = enemy->spawnSerial;
    float t = 0;
    engine::Tween::To([t]() mutable { return t; }, [](float) {}, 1.0f, 2.0f)
        .SetUpdate(true)
        .SetTarget(enemy)
        .OnComplete([boss, serial] {
            if (!boss || boss->spawnSerial != serial || !boss->gameObject()->activeInHierarchy()) return;
            boss->ChangeState<BossEscapeState>();
        });
}

void BossStunState::Execute() {}

void BossStunState::OnExit() { enemy->IsStunned = false; }
