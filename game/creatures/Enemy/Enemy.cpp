/*
 * Carries a creature through one pooled life. SetInfor clears what the last life left behind and
 * loads the stats; each tick then feeds the animator and runs the current state, until damage
 * brings health to 0 and Die reports the death. Health is the shared gate: at 0 the state stops
 * running and further hits are refused. Knock-backs, jumps and stuns outlast the call that starts
 * them, so their flags and coroutine handles are kept in members where the next SetInfor can end
 * them.
 */
#include "game/creatures/Enemy/Enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Outline.h"
#include "game/creatures/Enemy/EnemyAttackRange.h"
#include "game/creatures/Enemy/EnemySwitcher.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/player/Level/LevelManager.h"

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;

namespace {
const int kMoving = engine::Animator::StringToHash("Moving");
const int kAtk = engine::Animator::StringToHash("Atk");
const int kIsDeath = engine::Animator::StringToHash("IsDeath");
constexpr float kHealthBarWidth = 2.56f;

// Accepts null and skips a change that is already in place, so callers can repeat it on each hit
// or reset.
void SetObjectActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void GainExp(EnemyID id) {
    auto* hub = Tarnwick::GameController::Instance();
    if (hub && hub->LevelManager) hub->LevelManager->GainExpFromEnemy(id);
}
}  // namespace

bool Enemy::IsPlayerInGuardZone() const { return guardZone && guardZone->Player; }

bool Enemy::IsUsable(const engine::NavMeshAgent* agent) {
    return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

bool Enemy::ChristmasOn() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub && hub->isNoelEvent;
}

// The authored maxHealth fills health only until ReadTable finds a row. States are registered here
// and not in SetInfor, so later lives reuse them.
void Enemy::Awake() {
    health = maxHealth;
    RegisterStates();
    if (stunEffect) SetObjectActive(stunEffect->gameObject(), false);
    if (_outline) _outline->SetEnabled(false);
}

// The animator is updated before the early return, so the death flag still reaches it at health 0
// and during a stun, when the state is held back.
void Enemy::OnTickableUpdated(float) {
    SetAnimation();
    if (health <= 0 || stuned) return;
    if (IState* s = _states.current()) s->Execute();
}

// The second identity needs both a switcher and the Christmas switch; a creature without a
// switcher keeps enemyID throughout.
EnemyID Enemy::CurrentID() const { return switcher && ChristmasOn() ? otherID : enemyID; }

// A missing manager or row leaves the old stats untouched. A found row also refills health to the
// full HP and allows one new loot drop, so each successful call counts as a fresh start.
void Enemy::ReadTable(EnemyID id) {
    auto* gm = Tarnwick::GameManager::Instance();
    const RawEnemy* row = gm ? gm->GetEnemyData(id) : nullptr;
    if (!row) return;
    maxHealth = health = row->HP;
    Range = row->AtkRange;
    CampFireDamage = row->campfireDamge;
    moveSpeed = row->MoveSpd;
    ChaseSpeed = row->ChaseSpd;
    Damage = row->Damage;
    Atkspeed = row->AtkSpd;
    dropedItem = false;
}

// A stopped coroutine never reaches the lines that would clear its flags and release the agent, so
// that is done by hand here. Without it a body pooled in mid-jump would come back with its agent
// stopped and cut off from the transform.
void Enemy::EndInterruptedMoves() {
    engine::Tween::KillTarget(transform());
    if (_outline) engine::Tween::KillTarget(_outline.get());
    if (jumpRoutine_) StopCoroutine(jumpRoutine_);
    if (stunRoutine_) StopCoroutine(stunRoutine_);
    jumpRoutine_ = {};
    stunRoutine_ = {};
    _isJumping = false;
    _isKnockback = false;
    IsHitAttack = false;
    if (stunEffect) SetObjectActive(stunEffect->gameObject(), false);
    if (_agent) {
        _agent->SetUpdatePosition(true);
        _agent->SetUpdateRotation(true);
        _agent->SetIsStopped(false);
    }
}

// Old moves must end before the switcher runs, because _outline and stunEffect still point at the
// model set that was in use. The attack range comes after ReadTable, since it copies the new Range
// into its radius.
void Enemy::SetInfor() {
    EndInterruptedMoves();
    EnemyID id = enemyID;
    if (switcher) {
        const bool noel = ChristmasOn();
        switcher->SwitchOnSpawn(noel);
        id = noel ? otherID : enemyID;
    }
    ReadTable(id);
    _hasDied = false;
    stuned = false;
    isInCage = false;
    IsPlayerInAttackRange = false;
    if (_outline) _outline->SetEnabled(false);
    if (atkRange) atkRange->SetInfor();
    if (HPBarParent) SetObjectActive(HPBarParent.get(), false);
}

void Enemy::SetUpWhenSwitch() { ReadTable(CurrentID()); }

// Uses enemyID whatever the Christmas switch says. The cage flag makes TakeHit hold the creature
// in place.
void Enemy::SetUpCaged() {
    ReadTable(enemyID);
    isInCage = true;
    _hasDied = false;
    if (HPBarParent) SetObjectActive(HPBarParent.get(), false);
}

// Acceleration is three times the speed, so full speed from rest takes about a third of a second:
// 12 gives 36, and 12 / 36 = 0.33 s.
void Enemy::SetSpeed(bool chasing) {
    if (!_agent) return;
    const float s = chasing ? ChaseSpeed : moveSpeed;
    _agent->SetSpeed(s);
    _agent->SetAcceleration(s * 3);
}

void Enemy::SetMisstionTarget() {
    if (Tick) SetObjectActive(Tick.get(), true);
}

// The count is held at 0 or more before the cast, because a negative int would turn into a huge
// size for reserve.
void Enemy::SetGuardZone(GuardZone* zone) {
    guardZone = zone;
    // Room for the points now, at the spawn, rather than in the frame the first patrol begins.
    _patrolPoints.reserve(static_cast<std::size_t>(std::max(_waypointCount, 0)));
}

// A zone radius of 30 gives a patrol radius of 20, and one of 8 gives 0. Samples with no mesh
// nearby are dropped, so the list may end up shorter than _waypointCount, or empty.
void Enemy::GeneratePatrolPoints() {
    _patrolPoints.clear();
    if (!guardZone) return;
    // Zones smaller than the margin patrol on the spot instead of sampling with a negative radius.
    patrolRadius = std::max(0.0f, guardZone->patrolRadius - 10);
    const Vector3 centre = guardZone->transform()->position();
    for (int i = 0; i < _waypointCount; ++i) {
        engine::Vector2 d = engine::Random::insideUnitCircle() * patrolRadius;
        NavMeshHit hit;
        if (NavMesh::SamplePosition(centre + Vector3(d.x, 0, d.y), hit, patrolRadius, NavMesh::AllAreas))
            _patrolPoints.push_back(hit.position);
    }
}

// Points are made on the first call that finds none and kept for later ones. The second emptiness
// test covers a missing zone or samples that all failed.
void Enemy::GoToRandomPoint() {
    if (!AgentUsable()) return;
    if (_patrolPoints.empty()) GeneratePatrolPoints();
    if (_patrolPoints.empty()) return;
    // Relies on Range leaving out its upper bound: ten points give an index from 0 to 9.
    const int i = engine::Random::Range(0, static_cast<int>(_patrolPoints.size()));
    _agent->SetDestination(_patrolPoints[static_cast<std::size_t>(i)]);
}

void Enemy::Jump() {
    if (_isJumping || !_agent || !_agent->isOnOffMeshLink()) return;
    jumpRoutine_ = StartCoroutine(HandleJump());
}

// Moves the body over the link by hand. The agent must stop writing position and rotation first,
// or it would fight the curve, and it gets them back only after the link is completed.
engine::Routine Enemy::HandleJump() {
    _isJumping = true;
    engine::Ref<engine::NavMeshAgent> agent = _agent;
    const Vector3 start = transform()->position();
    const Vector3 end = agent->currentOffMeshLinkData().endPos + Vector3(0, agent->baseOffset(), 0);
    agent->SetIsStopped(true);
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    // Height is removed so the body turns without tilting; a purely vertical link leaves no
    // direction and keeps the old rotation.
    Vector3 flat = end - start;
    flat.y = 0;
    if (flat.sqrMagnitude() > 0) transform()->SetRotation(engine::Quaternion::LookRotation(flat));
    float elapsed = 0;
    while (elapsed < jumpDuration) {
        const float t = engine::Mathf::Clamp01(elapsed / jumpDuration);
        // Eases in and out: t = 0.25 gives 0.156, t = 0.5 gives 0.5. The sine below adds no height
        // at either end and the full jumpHeight halfway.
        const float s = t * t * (3 - 2 * t);
        transform()->SetPosition(Vector3::LerpUnclamped(start, end, s) +
                                 Vector3(0, std::sin(engine::Mathf::PI * t) * jumpHeight, 0));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends before a frame with t = 1 is drawn, so the landing point is set exactly here.
    // A jumpDuration of 0 skips the loop and lands at once.
    transform()->SetPosition(end);
    if (agent) {
        agent->CompleteOffMeshLink();
        agent->SetIsStopped(false);
        agent->SetUpdatePosition(true);
        agent->SetUpdateRotation(true);
    }
    _isJumping = false;
    jumpRoutine_ = {};
}

void Enemy::StopAttack() { StartCoroutine(ResetAtk()); }

// The wait is the inverse of the attack rate: 0.5 attacks per second gives 2 s. A rate of 0 or
// less waits 0 s instead of dividing by it.
engine::Routine Enemy::ResetAtk() {
    co_await engine::WaitForSeconds{Atkspeed > 0 ? 1.0f / Atkspeed : 0.0f};
    canAtk = true;
}

void Enemy::UpdateHealthBar() {
    if (!HPBar) return;
    if (HPBarParent) SetObjectActive(HPBarParent.get(), true);
    // Plain damage may take health below 0; the bar never flips.
    const float fraction = maxHealth > 0 ? engine::Mathf::Clamp01(health / maxHealth) : 0.0f;
    // With 25 of 100 health the width is 0.25 x 2.56 = 0.64; the height is kept.
    HPBar->SetSize(engine::Vector2(fraction * kHealthBarWidth, HPBar->size().y));
}

// Hits during a knock-back are dropped entirely, so one swing cannot count twice. A survivor is
// pushed back; a kill skips the push and grants experience only for the player's own hit.
void Enemy::TakeDamage(float damage, engine::Transform* attacker, bool isPlayer) {
    if (isBoss || IsHitAttack || _isKnockback || health <= 0) return;
    health = std::max(0.0f, health - damage);
    UpdateHealthBar();
    if (isPlayer)
        if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlayEnemyHurtSound(enemyID);
    if (health > 0) {
        // Without an attacker the creature's own position is passed, which gives the push no
        // direction.
        TakeHit(attacker ? attacker->position() : transform()->position());
        return;
    }
    Die();
    if (isPlayer) GainExp(enemyID);
}

// Ignores the knock-back flags, so bullets and traps still hurt a creature that melee hits skip.
void Enemy::TakeDamage(float damage) {
    if (isBoss || health <= 0) return;
    health -= damage;
    UpdateHealthBar();
    if (health > 0) return;
    Die();
    GainExp(enemyID);
}

// The direction loses its height after normalising, so a steep hit pushes less: an attacker 3
// units aside and 4 above gives 0.6 x knockbackForce. In a cage the target is the present
// position, and the tween only times the outline and the flags.
void Enemy::TakeHit(const Vector3& from) {
    _isKnockback = true;
    IsHitAttack = true;
    const Vector3 here = transform()->position();
    const Vector3 dir = (here - from).normalized();
    Vector3 target = here;
    if (isInCage)
        knockbackTime = 0.3f;
    else
        target = here + Vector3(dir.x, 0, dir.z) * knockbackForce;
    // An earlier tween on the transform would pull against the new one.
    engine::Tween::KillTarget(transform());
    if (_outline) {
        engine::Tween::KillTarget(_outline.get());
        _outline->SetEnabled(true);
    }
    // The callback runs later, so it holds a reference it can test in case the creature is gone by
    // then.
    engine::Ref<Enemy> self = this;
    engine::TransformTween::Move(transform(), target, knockbackTime)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) self->OnKnockbackComplete();
        });
}

// The tween ignores the navigation mesh, so the body is put back on it if a point lies within 1
// unit. Clearing both flags lets melee hits land again.
void Enemy::OnKnockbackComplete() {
    NavMeshHit hit;
    if (NavMesh::SamplePosition(transform()->position(), hit, 1.0f, NavMesh::AllAreas))
        transform()->SetPosition(hit.position);
    if (_outline) _outline->SetEnabled(false);
    _isKnockback = false;
    IsHitAttack = false;
}

// A second trap during the stun does nothing, not even damage, because stuned is tested before
// TakeDamage.
void Enemy::Stun(float damage) {
    if (isBoss || health <= 0 || stuned) return;
    stuned = true;
    TakeDamage(damage);
    // A kill may already have sent the body back to its pool.
    if (!gameObject()->activeInHierarchy()) return;
    if (_agent) _agent->SetIsStopped(true);
    IsMoving = false;
    if (stunEffect) SetObjectActive(stunEffect->gameObject(), true);
    // The handle lets EndInterruptedMoves cancel the wait, so an old stun cannot end in the body's
    // next life.
    stunRoutine_ = StartCoroutine(ResetStun(3.0f, true));
}

engine::Routine Enemy::ResetStun(float duration, bool resumeMoving) {
    co_await engine::WaitForSeconds{duration};
    stuned = false;
    if (stunEffect) SetObjectActive(stunEffect->gameObject(), false);
    if (resumeMoving) IsMoving = true;
    if (_agent) _agent->SetIsStopped(false);
    stunRoutine_ = {};
}

// baseDied_ is cleared before the guard, so a repeated call tells the derived kind that nothing
// ran. The position is stored before the zone is told.
void Enemy::Die() {
    baseDied_ = false;
    if (_hasDied) return;
    _hasDied = true;
    baseDied_ = true;
    deathPosition = transform()->position();
    if (HPBarParent) SetObjectActive(HPBarParent.get(), false);
    if (_agent) _agent->ResetPath();
    IsPlayerInAttackRange = false;
    if (stunEffect) SetObjectActive(stunEffect->gameObject(), false);
    if (guardZone && (guardZone->Custody || guardZone->AlienGroup)) guardZone->CallBackWhenEnemyDie(this);
}

// The roll runs from 0 to 99 and the loot follows the identity in force. The flag blocks a second
// drop until ReadTable clears it.
void Enemy::DropItem() {
    if (dropedItem) return;
    const int roll = engine::Random::Range(0, 100);
    // A body already back in its pool has moved: the loot lands where it fell.
    const Vector3 at = _hasDied ? deathPosition : transform()->position();
    if (auto* gm = Tarnwick::GameManager::Instance()) gm->GetDropItem(CurrentID(), roll, at + Vector3(0, 1.5f, 0));
    dropedItem = true;
}

// The pool key is enemyID even while the Christmas identity applies, since both model sets belong
// to one body.
void Enemy::ReturnPool() {
    if (auto* gm = Tarnwick::GameManager::Instance()) gm->objectPool.EnemyReturnPool(enemyID, gameObject());
}

// Health overrides the state's flags: a creature that dies while IsMoving is set shows death and
// no walk.
void Enemy::SetAnimation() {
    if (!animator || !animator->gameObject()->activeInHierarchy()) return;
    const bool alive = health > 0;
    animator->SetBool(kMoving, IsMoving && alive && !IsStunned);
    animator->SetBool(kAtk, IsAttack && alive && !IsStunned);
    animator->SetBool(kIsDeath, health <= 0);
}
