/*
 * Drives a lost child through three registered states and carries it over navigation links. Awake
 * registers the states, Start picks the scared one unless a state is already set, and each tick
 * passes the movement and fear flags to the animator before running the current state. Touching
 * the campfire moves the child to its patrol state and ends the player's escort.
 */
#include "game/creatures/MissingKid/Kid.h"

#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/Controllers/GameController.h"
#include "game/ui/Guidance/ScrollingArrow.h"

using engine::Vector3;

namespace {
const int kIsMove = engine::Animator::StringToHash("IsMove");
const int kScare = engine::Animator::StringToHash("Scare");
}  // namespace

void Kid::Awake() {
    _states.Register<KidFollowState>(std::make_unique<KidFollowState>(this));
    _states.Register<KidPatrolState>(std::make_unique<KidPatrolState>(this));
    _states.Register<KidScareState>(std::make_unique<KidScareState>(this));
}

void Kid::Start() {
    // The load may already have sent a rescued child home.
    if (!_states.current()) ChangeState<KidScareState>();
    if (outLine) outLine->SetEnabled(false);
}

bool Kid::AgentUsable() const { return _agent && _agent->isActiveAndEnabled() && _agent->isOnNavMesh(); }

void Kid::OnTickableUpdated(float) {
    IState* state = _states.current();
    if (!state) return;
    if (animator && animator->gameObject()->activeInHierarchy()) {
        // Fear overrides movement, so the two animator flags are never both true.
        animator->SetBool(kIsMove, _isMove && !_isScare);
        animator->SetBool(kScare, _isScare);
    }
    state->Execute();
}

void Kid::OnTriggerEnter(engine::Collider* other) {
    // A child already patrolling ignores the fire, so walking in and out of its trigger does not
    // restart the state or touch the player's escort again.
    if (!other || !other->CompareTag("Campfire") || _state == KidState::Patrol) return;
    ChangeState<KidPatrolState>();
    auto* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    if (!player) return;
    if (player->_scrollingArrow) player->_scrollingArrow->gameObject()->SetActive(false);
    player->IsRecusingKid = false;
}

void Kid::Jump() {
    // Refuses a second jump while one is running, since two routines would both move the
    // transform.
    if (_isJumping || !_agent || !_agent->isOnOffMeshLink()) return;
    jumpRoutine_ = StartCoroutine(JumpRoutine());
}

engine::Routine Kid::JumpRoutine() {
    _isJumping = true;
    engine::Ref<engine::NavMeshAgent> agent = _agent;
    const Vector3 start = transform()->position();
    // The link ends on the mesh surface; adding baseOffset gives the height at which the agent's
    // transform stands.
    const Vector3 end = agent->currentOffMeshLinkData().endPos + Vector3(0, agent->baseOffset(), 0);
    // Links with a height difference of 0.1 or less are crossed in a straight line, without the
    // hop.
    const bool arc = std::abs(end.y - start.y) > 0.1f;
    // Our agent adopts a transform moved by code; the script owns the position until the link is done.
    agent->SetUpdatePosition(false);
    float t = 0;
    while (t < jumpDuration) {
        const float f = engine::Mathf::Clamp01(t / jumpDuration);
        Vector3 p = start + (end - start) * f;
        // The sine is 0 at both ends and 1 halfway: with the default 0.5 s and height 2, at 0.25 s
        // the child is 2 above the midpoint of the straight line.
        if (arc) p.y += std::sin(t / jumpDuration * engine::Mathf::PI) * jumpHeight;
        transform()->SetPosition(p);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The last frame of the loop stops short of the end, so the exact landing point is set here. A
    // jumpDuration of 0 skips the loop and lands at once.
    transform()->SetPosition(end);
    // Tested again because the agent may have been destroyed during the waits.
    if (agent) {
        agent->CompleteOffMeshLink();
        agent->SetUpdatePosition(true);
    }
    _isJumping = false;
    jumpRoutine_ = {};
}
