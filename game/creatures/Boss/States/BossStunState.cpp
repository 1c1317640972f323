/*
 * Marks the boss as stunned and, if it is inside the fire's area, starts a coroutine that later
 * makes it escape. The coroutine outlives the state, so it checks the boss again after waiting.
 */
#include "game/creatures/Boss/States/BossStunState.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/creatures/Boss/Boss.h"
#include "game/creatures/Boss/States/BossEscapeState.h"

namespace {
// Void once the boss went back to its pool or began another life.
engine::Routine EscapeAfterStun(engine::Ref<Boss_> boss, int serial) {
    co_await engine::WaitForSecondsRealtime{2.0f};
    if (!boss || boss->spawnSerial != serial || !boss->gameObject()->activeInHierarchy()) co_return;
    boss->ChangeState<BossEscapeState>();
}
}  // namespace

void BossStunState::OnEnter() {
    enemy->IsStunned = true;
    // A stun elsewhere starts no timer and lasts until other code changes the state.
    if (!enemy->inSideCF) return;
    enemy->StartCoroutine(EscapeAfterStun(enemy, enemy->spawnSerial));
}

void BossStunState::Execute() {}

void BossStunState::OnExit() { enemy->IsStunned = false; }
