/*
 * Holds the states a bot goes through when hunted, along with fruit collecting, animal hunting and
 * revival. Under a hunt the bot runs to the fire, waits there, flees whenever the fire is out and
 * runs back once it burns again; the wait ends in patrol when the night events stop. The hunting
 * pair passes its prey through the bot's chosen field, which must be set before HuntingState is
 * entered. States change one another through the bot's ChangeState, and each records its activity
 * in currentState, except for the death state.
 */
#include "game/creatures/PlayerAI/States/HuntedStates.h"

#include <cmath>
#include <span>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/creatures/Bot/BushListManager.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/creatures/PlayerAI/States/BotSteps.h"
#include "game/creatures/PlayerAI/States/WorkStates.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/world/Bush/BushScript.h"
#include "game/world/Campfire/CampfireScript.h"

using engine::Vector3;
using namespace botsteps;

namespace {
void SetMove(PlayerAI* ai, bool on) {
    if (ai->_action) ai->_action->_IsMove = on;
}
// No fire at all counts as not being out, so a bot without a campfire does not flee.
bool FireOut() {
    CampfireScript* fire = Campfire();
    return fire && fire->CampfireTurnOff();
}
// A missing hub or time controller reads as no night events, which sends a waiting bot back to
// patrol.
bool NightEventsRunning() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub && hub->_timeController && hub->_timeController->nightEventsStarted;
}
// Weaker than IsAgentValid: the agent need not stand on the mesh.
bool AgentActive(PlayerAI* ai) { return ai->_agent && ai->_agent->isActiveAndEnabled(); }
}  // namespace

// ---- Run to the fire ----

AIRunToCampFireState::AIRunToCampFireState(PlayerAI* ai) : _ai(ai) {
    // The transform is taken once, when the bot builds its states; without it OnEnter records the
    // activity and gives no order to move.
    if (CampfireScript* fire = Campfire()) _campfire = fire->transform();
}

void AIRunToCampFireState::OnEnter() {
    _ai->currentState = NPCState::RunToCampFire;
    if (!_ai->IsAgentValid() || !_campfire) return;
    _ai->_agent->SetSpeed(12);
    _ai->_agent->SetAcceleration(36);
    SetMove(_ai, false);
    _stopPos = RunTowardsFire(*_ai, _campfire->position());
    SetMove(_ai, true);
}

void AIRunToCampFireState::Execute() {
    if (!_ai->IsAgentValid()) return;
    OffMeshLink(*_ai);
    // Until the new path is ready, the remaining distance does not describe it, and testing for
    // arrival could end the run too early.
    if (_ai->_agent->pathPending()) return;
    if (Arrived(*_ai, 0.2f)) {
        SetMove(_ai, false);
        _ai->_agent->SetIsStopped(true);
        _ai->ChangeState<AIIdleState>();
    }
}

void AIRunToCampFireState::OnExit() {
    if (_ai->IsAgentValid()) {
        _ai->_agent->SetIsStopped(true);
        _ai->_agent->ResetPath();
    }
    SetMove(_ai, false);
}

// ---- Wait by the fire ----

void AIIdleState::OnEnter() {
    _ai->currentState = NPCState::Idle;
    SetMove(_ai, false);
    if (_ai->_agent) _ai->_agent->SetIsStopped(true);
}

void AIIdleState::Execute() {
    if (!NightEventsRunning()) _ai->ChangeState<AIPatrolState>();
    if (FireOut()) _ai->ChangeState<RunAwayState>();
}

// ---- Flee while the fire is out ----

void RunAwayState::OnEnter() {
    AI->currentState = NPCState::RunAway;
    SetMove(AI, true);
    PickDestination();
}

void RunAwayState::PickDestination() {
    if (!AI->IsAgentValid()) return;
    CampfireScript* fire = Campfire();
    const Vector3 centre = fire ? fire->transform()->position() : AI->transform()->position();
    // Up to 39 from the fire; after ten misses this is the bot's own position, which reads as an
    // arrival and leads to another pick after the short wait.
    _targetPos = PointAround(*AI, centre, 20, 39);
    AI->_agent->SetIsStopped(false);
    AI->_agent->ResetPath();
    AI->_agent->SetDestination(_targetPos);
}

void RunAwayState::Execute() {
    // Tested before the agent, so the bot leaves this state when the fire burns again even if it
    // cannot move at the moment.
    if (!FireOut()) {
        AI->ChangeState<AIRunToCampFireState>();
        return;
    }
    if (!AI->IsAgentValid()) return;
    if (OffMeshLink(*AI)) return;
    engine::NavMeshAgent& agent = *AI->_agent;
    // The walking flag is recomputed each tick and also needs real motion: 0.01 is a squared
    // speed, so anything at or below 0.1 units a second shows as standing.
    SetMove(AI, agent.hasPath() && !agent.pathPending() && agent.remainingDistance() > agent.stoppingDistance() &&
                     agent.velocity().sqrMagnitude() > 0.01f);
    if (agent.remainingDistance() <= agent.stoppingDistance()) {
        // Zero marks that no wait is running; the first tick after arrival starts the 0.2 s pause
        // and later ticks only add to the timer.
        if (_waitDuration <= 0) {
            _waitTimer = 0;
            _waitDuration = 0.2f;
            agent.SetIsStopped(true);
        }
        _waitTimer += engine::Time::deltaTime();
        if (_waitTimer >= _waitDuration) {
            PickDestination();
            _waitDuration = 0;
            agent.SetIsStopped(false);
        }
    }
}

void RunAwayState::OnExit() {
    if (!AI->IsAgentValid()) return;
    AI->_agent->SetIsStopped(true);
    AI->_agent->ResetPath();
}

// ---- Collect fruit (the decision gives it no chance) ----

void CollectFruitState::OnEnter() {
    AI->currentState = NPCState::CollectFruit;
    AI->lootTarget.clear();
    if (!AI->IsAgentValid()) return;
    AI->_targetBush = nullptr;
    ChooseBush();
    _hasStartedMove = false;
}

void CollectFruitState::ChooseBush() {
    auto* hub = Tarnwick::GameController::Instance();
    BushListManager* lists = hub ? hub->_bushListManager.get() : nullptr;
    BushScript* bush = nullptr;
    // Each try rolls a new level, so a level that has no bush to offer does not use up the whole
    // search.
    for (int i = 0; i < maxTries && lists && !bush; ++i) bush = lists->GetRandomBush(RollBushLevel());
    if (!bush) {
        AI->ChangeState<AIPatrolState>();
        return;
    }
    AI->_targetBush = bush;
    if (!AI->IsAgentValid()) return;
    // The bush itself may stand off the mesh, so the bot heads for the nearest mesh point within
    // 10 of it.
    if (auto point = PointNear(bush->transform()->position())) {
        AI->_agent->ResetPath();
        AI->_agent->SetDestination(*point);
        return;
    }
    engine::Debug::LogWarning("[CollectFruitState] no navigation mesh near " + bush->gameObject()->name());
    AI->ChangeState<AIPatrolState>();
}

void CollectFruitState::Execute() {
    if (!AI->IsAgentValid()) return;
    FirstMove(*AI, _hasStartedMove);
    engine::NavMeshAgent& agent = *AI->_agent;
    if (agent.pathPending()) return;
    OffMeshLink(*AI);
    if (!agent.hasPath()) return;
    const float left = agent.remainingDistance();
    // An infinite or NaN distance would fail the test below on every tick and hold the bot here,
    // so it gives up and returns to patrol.
    if (std::isinf(left) || std::isnan(left)) {
        agent.ResetPath();
        AI->ChangeState<AIPatrolState>();
        return;
    }
    if (left <= 5) {
        SetMove(AI, false);
        AI->ChangeState<ScanItemState>();
    }
}

// ---- Find an animal (nothing enters it) ----

void SelectTargetState::OnEnter() {
    _ai->currentState = NPCState::SelectTarget;
    // The bare name Enemy is a value in this call, which is why the class is written as ::Enemy
    // throughout this method.
    const int n = engine::Physics::OverlapSphere(_ai->transform()->position(), _scanRadius,
                                                 std::span<engine::Collider*>(_hitsBuffer), Enemy,
                                                 engine::QueryTriggerInteraction::Collide);
    // Counted once per creature however many of its colliders the sphere meets; no list is kept.
    ::Enemy* pigs[20];
    ::Enemy* chickens[20];
    // Each hit adds at most one entry to one list, so 20 slots are enough as long as _hitsBuffer
    // holds no more than 20 colliders.
    int pigCount = 0, chickenCount = 0;
    auto seen = [](::Enemy* const* list, int count, ::Enemy* e) {
        for (int i = 0; i < count; ++i)
            if (list[i] == e) return true;
        return false;
    };
    for (int i = 0; i < n; ++i) {
        engine::Collider* hit = _hitsBuffer[static_cast<std::size_t>(i)];
        ::Enemy* e = hit ? hit->GetComponentInParent<::Enemy>() : nullptr;
        if (!e || !e->gameObject()->activeInHierarchy()) continue;
        if (e->enemyID == EnemyID::Pig && !seen(pigs, pigCount, e)) pigs[pigCount++] = e;
        if (e->enemyID == EnemyID::Chicken && !seen(chickens, chickenCount, e)) chickens[chickenCount++] = e;
    }
    // Pigs come first: with one pig and five chickens in reach the pig is taken, and chickens are
    // drawn from only when there is no pig.
    if (pigCount > 0)
        _ai->chosen = pigs[engine::Random::Range(0, pigCount)];
    else if (chickenCount > 0)
        _ai->chosen = chickens[engine::Random::Range(0, chickenCount)];
    else
        _ai->chosen = nullptr;
    // The prey is already stored at this point, because HuntingState copies it from the bot on
    // entry.
    if (_ai->chosen)
        _ai->ChangeState<HuntingState>();
    else
        _ai->ChangeState<AIPatrolState>();
}

// ---- Hunt the animal ----

void HuntingState::OnEnter() {
    _ai->currentState = NPCState::HuntAnimal;
    _target = _ai->chosen;
    _ai->ShowWeapon(_ai->_currentWP);
    if (AgentActive(_ai)) _ai->_agent->SetIsStopped(false);
    if (_ai->_agent) {
        _ai->_agent->SetSpeed(12);
        _ai->_agent->SetAcceleration(36);
    }
    // Puts the last attack one full cooldown before time zero, so the first strike needs no
    // waiting once the prey is in range.
    _lastAttackTime = -_attackCooldown;
}

void HuntingState::Execute() {
    ::Enemy* target = _target.get();
    // Prey that is gone, switched off or dead ends the hunt; the attack flag is lowered here,
    // since OnExit does not touch it.
    if (!target || !target->gameObject()->activeInHierarchy() || target->_IsDie()) {
        _ai->chosen = nullptr;
        if (_ai->_action) _ai->_action->_IsAttack = false;
        _ai->ChangeState<ScanItemState>();
        return;
    }
    const float now = engine::Time::time();
    const float d = Vector3::Distance(_ai->transform()->position(), target->transform()->position());
    if (d > _stopDistance) {
        if (AgentActive(_ai)) {
            engine::NavMeshAgent& agent = *_ai->_agent;
            agent.SetIsStopped(false);
            // The prey moves, so the path is renewed, but only once per interval to avoid a new
            // search on every tick.
            if (now - _lastPathUpdateTime >= _updatePathInterval) {
                agent.SetDestination(target->transform()->position());
                _lastPathUpdateTime = now;
            }
            SetMove(_ai, agent.hasPath() && !agent.pathPending());
        }
    } else if (AgentActive(_ai)) {
        _ai->_agent->SetIsStopped(true);
        SetMove(_ai, false);
    }
    // Checked apart from the movement above, so an attack range larger than _stopDistance lets the
    // bot strike while it is still closing in.
    if (d <= _attackRange && now - _lastAttackTime >= _attackCooldown) {
        if (_ai->_action) _ai->_action->_IsAttack = true;
        _lastAttackTime = now;
    }
}

void HuntingState::OnExit() {
    if (!AgentActive(_ai)) return;
    _ai->_agent->SetIsStopped(false);
    // Returns to fixed values of 8 and 24, not to whatever the agent had before the hunt raised
    // them to 12 and 36.
    _ai->_agent->SetSpeed(8);
    _ai->_agent->SetAcceleration(24);
}

// ---- Death and revive (nothing enters it) ----

void AIDieState::OnEnter() {
    if (ai->IsAgentValid()) {
        ai->_agent->ResetPath();
        ai->_agent->SetIsStopped(true);
    }
    if (ai->_action) {
        ai->_action->_IsAttack = false;
        ai->_action->_IsMove = false;
        ai->_action->_IsDie = true;
    }
    Duration = 5;
    ReviveDone = false;
}

// One timer serves two phases: just over 5 s lying dead, then the revival, then just over 3 s more
// before patrol. ReviveDone tells the phases apart and keeps Revive to a single call.
void AIDieState::Execute() {
    timer += engine::Time::deltaTime();
    if (!ReviveDone) {
        if (timer > Duration) {
            Revive();
            timer = 0;
            ReviveDone = true;
        }
    } else if (timer > 3) {
        timer = 0;
        ai->ChangeState<AIPatrolState>();
    }
}

void AIDieState::Revive() {
    CampfireScript* fire = Campfire();
    const Vector3 centre = fire ? fire->transform()->position() : ai->transform()->position();
    const float r = static_cast<float>(engine::Random::Range(12, 15));
    engine::Vector2 d = engine::Random::insideUnitCircle();
    // Normalizing makes the radius exact, so the bot returns 12, 13 or 14 from the centre before
    // the mesh lookup; a draw too close to zero has no direction and leaves it at the centre.
    d = d.magnitude() > 1e-5f ? d.normalized() : engine::Vector2(0, 0);
    // Four radii up would leave it standing in the air: it lands on the mesh at the fire's height.
    const Vector3 ground = centre + Vector3(d.x * r, 0, d.y * r);
    // Without mesh within 10 of the spot, the spot itself is used.
    const Vector3 at = PointNear(ground, 10).value_or(ground);
    // An active agent keeps its own position, so it is moved by Warp; the transform is set
    // directly only when no active agent would pull it back.
    if (ai->_agent && ai->_agent->isActiveAndEnabled())
        ai->_agent->Warp(at);
    else
        ai->transform()->SetPosition(at);
    if (ai->_action) ai->_action->_IsDie = false;
}
