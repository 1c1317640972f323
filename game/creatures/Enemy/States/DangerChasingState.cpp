/*
 * Drives a fighter's agent in one of two modes, chosen anew on each Execute: pursuing the zone's
 * player it sees, or walking between patrol points with a pause at each. Both modes share the
 * agent's stop flag and _isObserving, so whichever ends a pause has to reset the two together.
 * Coming within Range of the player hands over to the attack state.
 */
#include "game/creatures/Enemy/States/DangerChasingState.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/IState/RoleKeys.h"

DangerChasingState::DangerChasingState(Enemy* e) : enemy(e), _agent(e->_agent) {}

bool DangerChasingState::Usable() const { return Enemy::IsUsable(_agent.get()); }

void DangerChasingState::OnEnter() {
    enemy->IsMoving = true;
    _enterTime = engine::Time::time();
    if (Usable()) {
        _agent->ResetPath();
        _agent->SetIsStopped(false);
    }
    enemy->currentState = EnemyState::Chase;
    _isObserving = false;
}

void DangerChasingState::UpdateMovementStatus() {
    // The limit is on squared speed, so 0.1 means about 0.32 units per second.
    enemy->IsMoving = _agent->velocity().sqrMagnitude() > 0.1f && !_agent->isStopped();
}

void DangerChasingState::Execute() {
    if (!Usable()) return;
    UpdateMovementStatus();
    if (_agent->isOnOffMeshLink()) {
        // The flag check starts one jump instead of one per frame; steering waits until the link
        // is behind.
        if (!enemy->_isJumping) enemy->Jump();
        return;
    }
    // Entry has just cleared the path, so no chase or patrol decision is made for the first 0.2 s.
    if (engine::Time::time() - _enterTime < 0.2f) return;
    if (enemy->SawPlayer && enemy->IsPlayerInGuardZone()) {
        // A pause at a patrol point ends when the player shows up, or the stopped agent would stay put.
        if (_isObserving) {
            _isObserving = false;
            _agent->SetIsStopped(false);
        }
        enemy->SetSpeed(true);
        ChaseOrAttackPlayer();
        return;
    }
    PatrolBehaviour();
}

void DangerChasingState::ChaseOrAttackPlayer() {
    engine::Transform* player = enemy->guardZone ? enemy->guardZone->Player.get() : nullptr;
    if (!player) {
        _agent->ResetPath();
        return;
    }
    if (engine::Vector3::Distance(enemy->transform()->position(), player->position()) <= enemy->Range) {
        if (_agent->hasPath()) _agent->ResetPath();
        _agent->SetIsStopped(true);
        enemy->ChangeState<AtkState>();
        return;
    }
    if (_agent->pathPending()) return;
    const float now = engine::Time::time();
    // After a request at 10.0 s the next one goes out at 10.5 s or on the first later Execute that
    // finds no path pending.
    if (now - _lastSetDestinationTime >= _updatePathInterval) {
        _agent->SetDestination(player->position());
        _lastSetDestinationTime = now;
    }
}

void DangerChasingState::PatrolBehaviour() {
    if (!_isObserving) {
        if (_agent->pathPending()) return;
        if (_agent->remainingDistance() <= _agent->stoppingDistance()) {
            // Arrival only arms the timer; the agent is stopped and the countdown begins on the
            // next patrol step.
            _isObserving = true;
            _observeTimer = _observeDuration;
        }
        return;
    }
    _observeTimer -= engine::Time::deltaTime();
    _agent->SetIsStopped(true);
    enemy->IsMoving = false;
    if (_observeTimer <= 0) {
        _isObserving = false;
        _agent->SetIsStopped(false);
        enemy->GoToRandomPoint();
        enemy->IsMoving = true;
        // Undoes the SetSpeed(true) of an earlier chase before the next patrol leg.
        enemy->SetSpeed(false);
    }
}

void DangerChasingState::OnExit() {
    if (Usable()) {
        _agent->ResetPath();
        _agent->SetIsStopped(true);
    }
    enemy->IsMoving = false;
}
