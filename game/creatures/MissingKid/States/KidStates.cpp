/*
 * Moves a lost child through three states: scared in place, keeping beside the rescuer, and
 * wandering around the fire. The two moving states steer through the navigation agent and report
 * walking through the kid's _isMove flag. Following hands over to patrol on its own once the
 * rescuer is missing or dead, after warping the kid to the fire. The other two states request no
 * change themselves. Both moving states test the agent before touching its path.
 */
#include "game/creatures/MissingKid/States/KidStates.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/Controllers/GameController.h"
#include "game/creatures/MissingKid/Kid.h"
#include "game/player/CharacterController/pThirdPersonAction.h"

using engine::Vector3;

namespace {
constexpr float kHomeDistance = 5;
constexpr float kHomeSearch = 3;
constexpr float kFollowSide = 2;
constexpr float kCloseEnough = 3;
constexpr float kRetargetMoved = 0.5f;
constexpr float kRetargetEvery = 2;
constexpr int kPatrolTries = 10;
constexpr float kPatrolSearch = 5;

Tarnwick::GameController* Hub() { return Tarnwick::GameController::Instance(); }

// Null when there is no hub or no fire; the callers then use the kid's own position as the centre.
engine::Transform* Campfire() {
    auto* hub = Hub();
    CampfireScript* fire = hub ? hub->Campfire() : nullptr;
    return fire ? fire->transform() : nullptr;
}

// Normalizing pushes the random point out to the rim, so the result is a pure direction on the
// ground plane and kHomeDistance is the real distance from the centre.
Vector3 FlatDirection() {
    const engine::Vector2 d = engine::Random::insideUnitCircle().normalized();
    return Vector3(d.x, 0, d.y);
}
}  // namespace

// ------------------------------------------------------------------ scared

void KidScareState::OnEnter() {
    _kid->_state = KidState::Scare;
    _kid->_isScare = true;
}

void KidScareState::OnExit() { _kid->_isScare = false; }

// ------------------------------------------------------------------ following the rescuer

void KidFollowState::OnEnter() {
    auto* hub = Hub();
    engine::Transform* p = hub && hub->_pThirdPersonController ? hub->_pThirdPersonController->transform() : nullptr;
    if (p && _kid->_agent) _kid->_agent->SetDestination(p->position());
    _kid->_state = KidState::Run;
    player = p;
}

void KidFollowState::Execute() {
    auto* hub = Hub();
    Tarnwick::pThirdPersonController* controller = hub ? hub->_pThirdPersonController.get() : nullptr;
    // A missing controller or action does not count as dead; a vanished rescuer is caught by the
    // stored transform instead.
    const bool dead = controller && controller->_pThirdPersonAction && controller->_pThirdPersonAction->_IsDie;
    if (!player || dead) {
        GoToCampfire();
        return;
    }
    if (_kid->AgentUsable()) Follow();
}

void KidFollowState::GoToCampfire() {
    engine::NavMeshAgent* agent = _kid->_agent.get();
    // Leaving without a state change keeps the kid in this state, so the trip home is tried again
    // on the next Execute.
    if (!agent || !agent->isActiveAndEnabled()) return;
    agent->ResetPath();
    engine::Transform* fire = Campfire();
    const Vector3 centre = fire ? fire->position() : _kid->transform()->position();
    engine::NavMeshHit hit;
    Vector3 home = centre;
    // With the fire at (0, 0, 0) and direction (1, 0, 0) the probe sits at (5, 0, 0) and accepts
    // mesh within 3 of it; if there is none, the kid goes to the centre itself.
    if (engine::NavMesh::SamplePosition(centre + FlatDirection() * kHomeDistance, hit, kHomeSearch,
                                        engine::NavMesh::AllAreas))
        home = hit.position;
    // The warp has to come before the state change, because patrol plans its first path from the
    // kid's position as soon as it is entered.
    agent->Warp(home);
    _kid->_isMove = false;
    _kid->ChangeState<KidPatrolState>();
}

void KidFollowState::Follow() {
    engine::NavMeshAgent* agent = _kid->_agent.get();
    if (agent->isOnOffMeshLink() && !_kid->_isJumping) _kid->Jump();
    if (_kid->_isScare) return;
    const Vector3 target = player->position() + player->right() * kFollowSide;
    if (Vector3::Distance(_kid->transform()->position(), target) <= kCloseEnough) {
        // False once the agent is both stopped and without a path, so the halt is carried out once
        // and not on every tick spent near the rescuer.
        if (!(!agent->hasPath() && agent->isStopped())) {
            agent->SetIsStopped(true);
            agent->ResetPath();
            _kid->_isMove = false;
        }
        return;
    }
    // Both tests must pass: two seconds since the last order, and a goal more than 0.5 from the
    // current destination. A rescuer who shifts by 0.3 causes no new path search.
    if (engine::Time::time() >= _nextSetDestinationTime &&
        Vector3::Distance(agent->destination(), target) > kRetargetMoved) {
        agent->SetIsStopped(false);
        agent->SetDestination(target);
        _nextSetDestinationTime = engine::Time::time() + kRetargetEvery;
    }
    if (!agent->pathPending() && agent->hasPath()) _kid->_isMove = true;
}

// ------------------------------------------------------------------ home by the fire

KidPatrolState::KidPatrolState(Kid* kid) : _kid(kid), agent(kid->_agent) {}

void KidPatrolState::OnEnter() {
    // Read again on each entry, so an agent assigned after construction is picked up.
    agent = _kid->_agent;
    PickDestination();
    _kid->_state = KidState::Patrol;
}

void KidPatrolState::PickDestination() {
    _hasStartedMove = false;
    if (!_kid->AgentUsable()) return;
    engine::Transform* fire = Campfire();
    const Vector3 centre = fire ? fire->position() : _kid->transform()->position();
    // If all ten probes miss the mesh, the kid's own position stays the target.
    _targetPos = _kid->transform()->position();
    for (int i = 0; i < kPatrolTries; ++i) {
        // The whole number from 10 to 14 is an outer radius that the random point scales down: a
        // point 0.5 from the centre of the circle with a draw of 12 lands 6 from the fire.
        const engine::Vector2 d = engine::Random::insideUnitCircle() * static_cast<float>(engine::Random::Range(10, 15));
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(centre + Vector3(d.x, 0, d.y), hit, kPatrolSearch,
                                            engine::NavMesh::AllAreas)) {
            _targetPos = hit.position;
            break;
        }
    }
    agent->SetIsStopped(false);
    agent->ResetPath();
    agent->SetDestination(_targetPos);
}

void KidPatrolState::Execute() {
    if (!_kid->AgentUsable()) return;
    // Still walking: an arrived agent keeps its path, and must not look like it walks on.
    if (!_hasStartedMove && agent->hasPath() && !agent->pathPending() &&
        agent->remainingDistance() > agent->stoppingDistance()) {
        _kid->_isMove = true;
        _hasStartedMove = true;
    }
    if (agent->isOnOffMeshLink() && !_kid->_isJumping) _kid->Jump();
    if (agent->remainingDistance() > agent->stoppingDistance()) return;
    // A duration of zero means no wait is running, so this block runs once per arrival and the
    // timer below then counts up over later ticks.
    if (_waitDuration <= 0) {
        _waitDuration = 0.5f * static_cast<float>(engine::Random::Range(5, 10));
        _waitTimer = 0;
        _kid->_isMove = false;
        _hasStartedMove = false;
    }
    _waitTimer += engine::Time::deltaTime();
    if (_waitTimer >= _waitDuration) {
        PickDestination();
        _waitDuration = 0;
    }
}

void KidPatrolState::OnExit() {
    if (!_kid->AgentUsable()) return;
    agent->SetIsStopped(true);
    agent->ResetPath();
}
