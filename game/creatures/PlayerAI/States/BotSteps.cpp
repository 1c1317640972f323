/*
 * Holds the movement checks, level rolls and mesh lookups that several bot states call from their
 * Execute and OnEnter. The helpers keep no state of their own: flags, timers and last positions
 * belong to the caller and are passed by reference. Those that reach the agent dereference it
 * directly, so the caller must have checked it first.
 */
#include "game/creatures/PlayerAI/States/BotSteps.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/world/Campfire/CampfireScript.h"

using engine::Vector3;

namespace botsteps {

engine::NavMeshAgent& Agent(PlayerAI& ai) { return *ai._agent; }

void FirstMove(PlayerAI& ai, bool& started) {
    if (started) return;
    engine::NavMeshAgent& agent = Agent(ai);
    if (agent.hasPath() && !agent.pathPending()) {
        if (ai._action) ai._action->_IsMove = true;
        started = true;
    }
}

// True only on the call that starts the jump; while it is running the answer is false again.
bool OffMeshLink(PlayerAI& ai) {
    if (!Agent(ai).isOnOffMeshLink() || (ai._action && ai._action->_IsJump)) return false;
    ai.Jump();
    return true;
}

// Compares with the position at the previous call, so the threshold is a distance per call and not
// per second. At 60 calls a second, a bot moving 0.5 units a second covers about 0.008 each time
// and counts as still under a threshold of 0.01.
bool Stuck(PlayerAI& ai, Vector3& lastPosition, float& stuckTimer, float threshold, float duration) {
    const Vector3 now = ai.transform()->position();
    if (Vector3::Distance(now, lastPosition) < threshold)
        stuckTimer += engine::Time::deltaTime();
    else
        stuckTimer = 0;
    if (stuckTimer >= duration) {
        stuckTimer = 0;
        return true;
    }
    lastPosition = now;
    return false;
}

namespace {
template <class Rate>
int RollLevel(int total, Rate rate) {
    // Walks the running sum of the weights until it passes the draw. With weights 50, 30, 20 and a
    // total of 100, a draw of 65 fails at 50 and passes at 80, giving level 1. A total of zero or
    // less is treated as 1, so the draw is 0.
    const int a = engine::Random::Range(0, total > 0 ? total : 1);
    int sum = 0;
    for (int level = 0; level < 6; ++level) {
        sum += rate(level);
        if (sum > a) return level;
    }
    return 6;
}
}  // namespace

int RollTreeLevel() {
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm) return 0;
    return RollLevel(gm->GetMPForTree(), [gm](int l) { return gm->TreeRate(l); });
}

int RollBushLevel() {
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm) return 0;
    return RollLevel(gm->GetMPForBush(), [gm](int l) { return gm->BushRate(l); });
}

std::optional<Vector3> PointNear(const Vector3& at, float maxDistance) {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(at, hit, maxDistance, engine::NavMesh::AllAreas)) return hit.position;
    return std::nullopt;
}

Vector3 RunTowardsFire(PlayerAI& ai, const Vector3& fire) {
    const float r = engine::Random::Range(4.0f, 5.0f);
    Vector3 away = ai.transform()->position() - fire;
    // A bot standing on the fire has no direction, so the zero vector makes the fire itself the
    // stop point.
    away = away.magnitude() > 1e-5f ? away.normalized() : Vector3::zero();
    Vector3 stop = fire + away * r;
    engine::NavMeshAgent& agent = Agent(ai);
    if (auto onMesh = PointNear(stop, 2)) {
        stop = *onMesh;
        agent.SetDestination(stop);
    } else {
        agent.SetDestination(fire);
    }
    // Needed because a state that ended earlier may have left the agent stopped.
    agent.SetIsStopped(false);
    return stop;
}

Vector3 PointAround(PlayerAI& ai, const Vector3& centre, int minR, int maxR) {
    for (int i = 0; i < 10; ++i) {
        const engine::Vector2 d = engine::Random::insideUnitCircle();
        // The draw includes maxR, but the random point scales it down, so minR does not bound the
        // distance from below: a point 0.5 from the centre with a draw of 20 lands 10 away.
        const float r = static_cast<float>(engine::Random::Range(minR, maxR + 1));
        if (auto p = PointNear(centre + Vector3(d.x * r, 0, d.y * r), 2)) return *p;
    }
    return ai.transform()->position();
}

CampfireScript* Campfire() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->Campfire() : nullptr;
}

bool Arrived(PlayerAI& ai, float slack) {
    engine::NavMeshAgent& agent = Agent(ai);
    return agent.remainingDistance() <= agent.stoppingDistance() + slack;
}

}  // namespace botsteps
