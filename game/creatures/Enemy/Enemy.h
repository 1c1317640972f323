#pragma once
// Base of every creature: stats from the enemy table, a state machine keyed by role types, the
// movement calls (speeds, patrol points, jumps over off-mesh links), melee damage with knock-back,
// plain damage from bullets and traps, the bear-trap stun, death with the guard-zone report, the
// loot drop, the health bar, sounds and the experience granted to the player.
//
// `Enemy` sits on the object of the creature's collider tagged "Enemy"; its sensing triggers are
// untagged children on layer 8 with kinematic bodies of their own, so the player's hit box and
// bullets never take them for the body and the body never hears their contacts.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/ScriptData/EnemyID.h"
#include "game/creatures/Enemy/EnemyState.h"
#include "game/creatures/IState/StateMachine.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace engine {
class Animator;
class NavMeshAgent;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class Outline;
class GuardZone;
class EnemyAttackRange;
class EnemySwitcher;

class Enemy : public Ostrel::Core::TickableBehaviour {
public:
    // Authored per template.
    EnemyID enemyID = EnemyID::Chicken;
    EnemyID otherID = EnemyID::Chicken;  // used while the Christmas switch is on
    EnemyState currentState = EnemyState::Patrol;
    engine::Ref<engine::ParticleSystem> stunEffect;
    float maxHealth = 100;
    float health = 50;
    float Range = 5;  // attack range
    float moveSpeed = 12;
    float ChaseSpeed = 12;
    float Damage = 50;
    int CampFireDamage = 50;
    float Atkspeed = 50;  // attacks per second
    engine::Ref<engine::SpriteRenderer> HPBar;  // its width is the health fraction x 2.56
    engine::Ref<engine::GameObject> HPBarParent;
    bool isBoss = false;  // damage and stuns leave a boss alone
    int Move_ID = 0;      // bosses: 0 chasing, 1 escaping
    engine::Ref<engine::GameObject> Tick;  // mission-target marker of custody zones
    engine::Ref<EnemyAttackRange> atkRange;
    float jumpHeight = 2;
    float jumpDuration = 0.5f;

    // Written by the states (the design's names began with an underscore and a capital).
    bool IsMoving = false;
    bool IsAttack = false;
    bool IsStunned = false;
    bool IsPlayerInAttackRange = false;
    bool SawPlayer = false;
    bool _hasDied = false;
    bool stuned = false;
    bool isInCage = false;
    bool _isKnockback = false;
    bool _isJumping = false;
    bool canAtk = false;

    engine::Ref<GuardZone> guardZone;
    // Set for good once a cultist pack takes it: the pack reuses it, so its corpse never goes
    // back to the pool's free store.
    bool heldByPack = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<Outline> _outline;
    engine::Ref<engine::GameObject> _target;
    engine::Ref<EnemySwitcher> switcher;
    float knockbackForce = 1;
    float knockbackTime = 0.2f;

    // True from a melee hit until its knock-back ends; melee hit boxes skip the enemy meanwhile.
    bool IsHitAttack = false;

    std::vector<engine::Vector3> _patrolPoints;
    int _waypointCount = 10;
    float patrolRadius = 0;
    bool dropedItem = false;

    bool _IsDie() const { return health <= 0; }
    // The enemy has a guard zone and that zone holds the player now.
    bool IsPlayerInGuardZone() const;

    // Lifecycle: the creation hook fills the states; the tick runs the animation and the state.
    void Awake() override;
    void OnTickableUpdated(float dt) override;

    // Readies a pooled enemy for a new life; each kind then enters its first state.
    virtual void SetInfor();
    virtual void RegisterStates() {}
    virtual void SetAnimation();
    virtual void StopAttack();
    // A melee hit with knock-back away from `attacker`; `isPlayer` marks the player's own hit.
    virtual void TakeDamage(float damage, engine::Transform* attacker, bool isPlayer);
    // A hit without knock-back (bullets, traps); a kill always grants experience.
    virtual void TakeDamage(float damage);
    virtual void Die();

    void SetUpWhenSwitch();
    void SetUpCaged();
    void SetSpeed(bool chasing);
    void SetMisstionTarget();
    void SetGuardZone(GuardZone* zone);
    void GeneratePatrolPoints();
    void GoToRandomPoint();
    void Jump();
    void Stun(float damage);
    void DropItem();
    void ReturnPool();

    // Switches to the state registered under T (errors are logged, never thrown).
    template <class T>
    bool ChangeState() {
        return _states.ChangeState<T>(gameObject() ? gameObject()->name() : std::string("Enemy"));
    }
    template <class T>
    void AddState(std::unique_ptr<IState> state) {
        _states.Register<T>(std::move(state));
    }
    const StateMachine& states() const { return _states; }
    IState* CurrentState() const { return _states.current(); }

    // The agent exists, is active and enabled, and stands on the navigation mesh.
    bool AgentUsable() const { return IsUsable(_agent.get()); }
    static bool IsUsable(const engine::NavMeshAgent* agent);
    // The hub's Christmas switch (false without a hub).
    static bool ChristmasOn();
    // The position the death handling saw last (loot lands there).
    engine::Vector3 deathPosition;

protected:
    // The identifier whose table row and loot apply now (otherID while the Christmas switch is on).
    EnemyID CurrentID() const;
    void ReadTable(EnemyID id);
    void UpdateHealthBar();
    // Ends a jump or knock-back cut off in an earlier life.
    void EndInterruptedMoves();
    // The base part of Die ran in this call (the kinds' own part runs only then).
    bool baseDied_ = false;

    StateMachine _states;

private:
    void TakeHit(const engine::Vector3& from);
    void OnKnockbackComplete();
    engine::Routine ResetAtk();
    engine::Routine ResetStun(float duration, bool resumeMoving);
    engine::Routine HandleJump();

    engine::Coroutine jumpRoutine_;
    engine::Coroutine stunRoutine_;
};
