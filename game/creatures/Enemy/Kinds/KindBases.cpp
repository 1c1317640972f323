/*
 * Fills the state table for the creature kinds, starts them in patrol, and takes dead bodies off
 * the map. Both register helpers use the same role keys, so a change to PatrolState or ChaseState
 * reaches whichever set the kind registered. Death runs Enemy::Die first; animals then go back to
 * their pool at once, while corpses wait in a coroutine.
 */
#include "game/creatures/Enemy/Kinds/KindBases.h"

#include <memory>

#include "engine/navigation/NavMeshAgent.h"
#include "game/core/Managers/AudioManager.h"
#include "game/creatures/Enemy/States/CampfireStates.h"
#include "game/creatures/Enemy/States/DangerAtkState.h"
#include "game/creatures/Enemy/States/DangerChasingState.h"
#include "game/creatures/Enemy/States/DangerPatrolState.h"
#include "game/creatures/Enemy/States/NormalChasingState.h"
#include "game/creatures/Enemy/States/NormalPatrolState.h"
#include "game/creatures/IState/PatrolState.h"
#include "game/creatures/IState/RoleKeys.h"

void RegisterNormalSet(Enemy& e) {
    e.AddState<PatrolState>(std::make_unique<NormalPatrolState>(&e));
    e.AddState<ChaseState>(std::make_unique<NormalChasingState>(&e));
}

void RegisterDangerSet(Enemy& e) {
    e.AddState<PatrolState>(std::make_unique<DangerPatrolState>(&e));
    e.AddState<ChaseState>(std::make_unique<DangerChasingState>(&e));
    e.AddState<AtkState>(std::make_unique<DangerAtkState>(&e));
}

void PatrollingEnemy::SetInfor() {
    Enemy::SetInfor();
    ChangeState<PatrolState>();
}

namespace {
// Animals leave at once: back to their pool, then the loot where they fell.
void AnimalDie(Enemy& e) {
    if (e._agent) e._agent->SetIsStopped(true);
    e.ReturnPool();
    e.DropItem();
}
}  // namespace

void HarmlessAnimal::Die() {
    Enemy::Die();
    // A second death in one life would hand the body to its pool twice.
    if (baseDied_) AnimalDie(*this);
}

void DangerAnimal::Die() {
    Enemy::Die();
    if (baseDied_) AnimalDie(*this);
}

void CorpseEnemy::RegisterStates() {
    RegisterDangerSet(*this);
    RegisterCampfireStates(*this);
}

// A body already marked dead leaves before it can drop loot again or start a second corpse timer.
void CorpseEnemy::Die() {
    if (_hasDied) return;
    Enemy::Die();
    DropItem();
    StartCoroutine(DieRoutine());
    if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlayEnemyDeathSound(enemyID);
}

engine::Routine CorpseEnemy::DieRoutine() {
    // The loot has already dropped in Die; only the return to the pool waits out the corpse time.
    co_await engine::WaitForSeconds{kCorpseSeconds};
    ReturnPool();
}
