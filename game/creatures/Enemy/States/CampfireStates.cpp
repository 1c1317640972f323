/*
 * Runs a cultist's campfire attack as a chain of states on one Enemy. The walk to the fire hands
 * over to striking it, a fire gone out hands over to holding the camp, and the end of the night
 * events hands over to the retreat, which switches the body off. The states share the enemy's
 * agent, its target and its moving and attack flags. A swing raises IsAttack and clears canAtk;
 * here canAtk becomes true again only on entering a state that attacks.
 */
#include "game/creatures/Enemy/States/CampfireStates.h"

#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Controllers/GameController.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/Enemy/States/DangerAtkState.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/player/CharacterController/pThirdPersonAction.h"

using engine::Vector3;

namespace {
constexpr float kMeshSearch = 5;

Tarnwick::GameController* Hub() { return Tarnwick::GameController::Instance(); }

// A body of the player or a bot whose action state has fallen.
bool BodyDead(const engine::GameObject* go) {
    // The search goes upward because the object hit may be a child of the body that holds the
    // action. A body without one does not count as dead.
    auto* action = go ? go->GetComponentInParent<Tarnwick::pThirdPersonAction>() : nullptr;
    return action && action->_IsDie;
}

bool AgentReady(const engine::NavMeshAgent* agent) { return agent && agent->isActiveAndEnabled(); }

Vector3 RandomFlatDirection() {
    // Normalising puts the random point on the circle's rim, so callers can multiply by the
    // distance they want.
    const engine::Vector2 d = engine::Random::insideUnitCircle().normalized();
    return Vector3(d.x, 0, d.y);
}

// Swings (or shoots) whenever the cooldown allows.
void Swing(Enemy& e) {
    if (!e.canAtk) return;
    e.IsAttack = true;
    e.canAtk = false;
}
}  // namespace

// ------------------------------------------------------------------ walk to the fire

CultistMoveToCampFire::CultistMoveToCampFire(Enemy* e) : enemy(e), _agent(e->_agent) {
    // The fire is looked up once, when the state object is built; without one, OnEnter returns
    // early.
    if (auto* hub = Hub())
        if (CampfireScript* fire = hub->Campfire()) _campfire = fire->transform();
    if (_agent) {
        _agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        _agent->SetAvoidancePriority(engine::Random::Range(1, 99));
    }
}

void CultistMoveToCampFire::OnEnter() {
    if (!enemy->AgentUsable() || !_campfire) return;
    const Vector3 fire = _campfire->position();
    // Picks a point on a circle of radius Range around the fire, which spreads the attackers. With
    // the fire at (10, 0, 10), Range 3 and direction (1, 0, 0), the stop is (13, 0, 10).
    const Vector3 stop = fire + RandomFlatDirection() * enemy->Range;
    enemy->IsMoving = true;
    engine::NavMeshHit hit;
    // The chosen point may lie off the mesh, so a mesh point within 5 units of it becomes the
    // goal.
    if (!engine::NavMesh::SamplePosition(stop, hit, kMeshSearch, engine::NavMesh::AllAreas)) return;
    _stopPos = hit.position;
    _agent->SetIsStopped(false);
    _agent->SetDestination(_stopPos);
}

void CultistMoveToCampFire::Execute() {
    if (!enemy->AgentUsable()) return;
    if (_agent->isOnOffMeshLink()) enemy->Jump();
    // Until the path is computed, the remaining distance says nothing about the walk and must not
    // trigger the strike.
    if (_agent->pathPending()) return;
    if (_agent->remainingDistance() <= enemy->Range) {
        enemy->IsMoving = false;
        _agent->SetIsStopped(true);
        enemy->ChangeState<CultistAtkCampFire>();
    }
}

void CultistMoveToCampFire::OnExit() {
    if (enemy->AgentUsable()) {
        _agent->SetIsStopped(true);
        // Drops the walk's path so that the next state does not inherit its destination.
        _agent->ResetPath();
    }
    enemy->IsMoving = false;
}

// ------------------------------------------------------------------ strike the fire

void CultistAtkCampFire::OnEnter() {
    // The first swing is allowed at once, whatever cooldown was still running on entry.
    enemy->canAtk = true;
    enemy->currentState = EnemyState::Attack;
}

// A living player in attack range comes before the fire, so a dark camp is acted on only once the
// player is dead, absent or out of range.
void CultistAtkCampFire::Execute() {
    auto* hub = Hub();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    // A player without an action component counts as alive.
    const bool playerAlive = player && !(player->_pThirdPersonAction && player->_pThirdPersonAction->_IsDie);
    if (enemy->IsPlayerInAttackRange && playerAlive) {
        AttackPlayer(player->transform());
        return;
    }
    CampfireScript* fire = hub ? hub->Campfire() : nullptr;
    if (fire && fire->CampfireTurnOff()) {
        enemy->ChangeState<CultistOccupy>();
        return;
    }
    Attack();
}

void CultistAtkCampFire::AttackPlayer(engine::Transform* player) {
    // Rate 15 turns faster than the 5 used for the fire: in a 0.02 s frame the slerp factor is 0.3
    // instead of 0.1.
    DangerAtkState::TurnToward(*enemy, player->position(), 15);
    Swing(*enemy);
}

void CultistAtkCampFire::Attack() {
    // Without a fire there is nothing to face, but the swing still goes ahead.
    auto* hub = Hub();
    if (CampfireScript* fire = hub ? hub->Campfire() : nullptr)
        DangerAtkState::TurnToward(*enemy, fire->transform()->position(), 5);
    Swing(*enemy);
}

void CultistAtkCampFire::OnExit() {
    // CultistOccupy keeps its prey in _target, so it begins with none when it follows this state.
    enemy->_target = nullptr;
    enemy->IsAttack = false;
}

// ------------------------------------------------------------------ the zone's player (no caller)

void CultistAtkPlayerInCampFire::OnEnter() {
    enemy->canAtk = true;
    enemy->currentState = EnemyState::Attack;
}

void CultistAtkPlayerInCampFire::Execute() {
    // A player out of reach is not chased; the cultist goes back to striking the fire.
    if (!enemy->IsPlayerInAttackRange) {
        enemy->ChangeState<CultistAtkCampFire>();
        return;
    }
    // A pack cultist has no zone to name the player.
    if (engine::Transform* player = enemy->guardZone ? enemy->guardZone->Player.get() : nullptr)
        DangerAtkState::TurnToward(*enemy, player->position(), 15);
    Swing(*enemy);
}

void CultistAtkPlayerInCampFire::OnExit() { enemy->IsAttack = false; }

// ------------------------------------------------------------------ hold the dark camp

void CultistOccupy::OnEnter() {
    enemy->IsMoving = true;
    enemy->canAtk = true;
    auto* hub = Hub();
    CampfireScript* fire = hub ? hub->Campfire() : nullptr;
    // Without a fire the enemy's own position is the centre. The offset is then zero, and the
    // random branch picks a post 10 to 15 units away.
    const Vector3 centre = fire ? fire->transform()->position() : enemy->transform()->position();
    Vector3 offset = enemy->transform()->position() - centre;
    offset.y = 0;
    if (offset.magnitude() < 0.00001f)
        offset = RandomFlatDirection() * engine::Random::Range(10.0f, 15.0f);
    else
        offset = offset.normalized() * 10;
    // Otherwise the post lies 10 units from the fire, on the side where the enemy already stands:
    // with the fire at the origin and the enemy at (3, 0, 4), it is (6, 0, 8).
    _patrolPos = centre + offset;
    MoveTo(_patrolPos);
}

void CultistOccupy::MoveTo(const Vector3& point) {
    engine::NavMeshAgent* agent = enemy->_agent.get();
    if (!AgentReady(agent)) return;
    // The walk to the fire ended stopped; holding the camp moves again.
    agent->SetIsStopped(false);
    agent->SetDestination(point);
    enemy->IsMoving = true;
}

engine::GameObject* CultistOccupy::FindTarget(float range) {
    const Vector3 here = enemy->transform()->position();
    // The array is reused between searches, so only the first n entries belong to this one.
    const int n = engine::Physics::OverlapSphere(here, range, hits_, engine::Physics::kAllLayers);
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < n; ++i) {
        engine::Collider* c = hits_[static_cast<std::size_t>(i)];
        if (!c || !(c->CompareTag("Player") || c->CompareTag("AI"))) continue;
        engine::GameObject* go = c->gameObject();
        if (BodyDead(go)) continue;
        const float d = Vector3::Distance(here, go->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = go;
        }
    }
    return best;
}

void CultistOccupy::Execute() {
    engine::NavMeshAgent* agent = enemy->_agent.get();
    if (AgentReady(agent)) {
        // While a walk is under way nothing else is decided: daybreak and targets are looked at
        // only after arrival.
        if (agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance()) return;
        enemy->IsMoving = false;
    }
    auto* hub = Hub();
    // A missing hub or time controller counts as the night being over.
    if (!(hub && hub->_timeController && hub->_timeController->nightEventsStarted)) {
        enemy->ChangeState<CultistRetreat>();
        return;
    }
    // A target that vanished, was switched off or fell is given up.
    engine::GameObject* target = enemy->_target.get();
    if (target && (!target->activeInHierarchy() || BodyDead(target))) {
        enemy->_target = nullptr;
        target = nullptr;
    }
    if (!target) {
        // A target found here is acted on from the next Execute.
        enemy->_target = FindTarget(_viewRange);
        return;
    }
    const Vector3 at = target->transform()->position();
    const float distance = Vector3::Distance(enemy->transform()->position(), at);
    // Distance falls into three bands: up to Range the enemy swings, beyond _viewRange it gives up
    // and walks back to its post, and in between it closes in. With Range 2 and a view of 15, a
    // target at 8 is approached.
    if (distance <= enemy->Range) {
        enemy->IsMoving = false;
        DangerAtkState::TurnToward(*enemy, at, 15);
        Swing(*enemy);
        return;
    }
    if (distance > _viewRange) {
        enemy->_target = nullptr;
        MoveTo(_patrolPos);
        return;
    }
    if (AgentReady(agent) && (agent->remainingDistance() <= enemy->Range || agent->pathPending())) {
        enemy->IsMoving = true;
        // Aims for a random spot within 2 units of the target rather than its exact position.
        const engine::Vector2 d = engine::Random::insideUnitCircle() * 2;
        agent->SetIsStopped(false);
        agent->SetDestination(at + Vector3(d.x, 0, d.y));
    }
}

void CultistOccupy::OnExit() { enemy->IsMoving = false; }

// ------------------------------------------------------------------ daybreak

void CultistRetreat::OnEnter() {
    enemy->currentState = EnemyState::Chase;
    Escape();
    StartEscape = true;
    enemy->IsMoving = true;
}

void CultistRetreat::Escape() {
    engine::NavMeshAgent* agent = enemy->_agent.get();
    if (!agent) return;
    agent->ResetPath();
    // The earlier state may have left the agent stopped, and a stopped agent would not follow the
    // new path.
    agent->SetIsStopped(false);
    agent->SetDestination(EscapePos());
}

Vector3 CultistRetreat::EscapePos() const {
    engine::Transform* t = enemy->transform();
    // Flees backwards from its facing, with some sideways spread. At the origin facing +Z, draws
    // of 80 and 10 give (10, 0, -80).
    const Vector3 p = t->position() - t->forward() * engine::Random::Range(60.0f, 100.0f) +
                      t->right() * engine::Random::Range(-20.0f, 20.0f);
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(p, hit, kMeshSearch, engine::NavMesh::AllAreas)) return hit.position;
    // With no mesh near that point the goal is the current position, so there is no distance left
    // to run.
    return t->position();
}

void CultistRetreat::Execute() {
    if (!enemy->AgentUsable()) return;
    engine::NavMeshAgent* agent = enemy->_agent.get();
    // The body must not vanish in mid-jump, before its path is known, or on the way.
    if (enemy->_isJumping || agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance()) return;
    agent->ResetPath();
    // Gone from the map but kept by its pack for the next attack; never back in the pool.
    enemy->gameObject()->SetActive(false);
}

void CultistRetreat::OnExit() {
    if (enemy->AgentUsable()) {
        enemy->IsMoving = false;
        enemy->_agent->SetIsStopped(true);
        enemy->_agent->ResetPath();
    }
}

// The keys are the states' own classes, so this set stands beside the patrol, chase and attack
// roles without replacing them.
void RegisterCampfireStates(Enemy& e) {
    e.AddState<CultistAtkCampFire>(std::make_unique<CultistAtkCampFire>(&e));
    e.AddState<CultistMoveToCampFire>(std::make_unique<CultistMoveToCampFire>(&e));
    e.AddState<CultistAtkPlayerInCampFire>(std::make_unique<CultistAtkPlayerInCampFire>(&e));
    e.AddState<CultistRetreat>(std::make_unique<CultistRetreat>(&e));
    e.AddState<CultistOccupy>(std::make_unique<CultistOccupy>(&e));
}
