#pragma once
// Steps the bot's states share: the agent test, the first move, the off-mesh jump, the stuck
// test, the level rolls and mesh points near a target.
#include <optional>

#include "engine/math/Vector3.h"

namespace engine {
class NavMeshAgent;
}
class PlayerAI;
class CampfireScript;

namespace botsteps {

// The bot's agent (only call when the agent is valid).
engine::NavMeshAgent& Agent(PlayerAI& ai);
// Raises the move flag once the agent has its first path.
void FirstMove(PlayerAI& ai, bool& started);
// On an off-mesh link without a running jump: starts the jump; true then.
bool OffMeshLink(PlayerAI& ai);
// True when the bot stood still STUCK_DURATION seconds (the timer is reset then).
bool Stuck(PlayerAI& ai, engine::Vector3& lastPosition, float& stuckTimer, float threshold, float duration);
// A campfire level drawn by the level weights up to the fire's level.
int RollTreeLevel();
int RollBushLevel();
// The nearest mesh point within `maxDistance` of `at`.
std::optional<engine::Vector3> PointNear(const engine::Vector3& at, float maxDistance = 10);
// The stop point `min`..`max` from the fire on the bot's side, on the mesh within 2 when there is
// one (else the fire itself); sets the destination and restarts the agent.
engine::Vector3 RunTowardsFire(PlayerAI& ai, const engine::Vector3& fire);
// A random point on the mesh `minR`..`maxR` (whole numbers) around `centre`, the bot's own position
// after ten failures.
engine::Vector3 PointAround(PlayerAI& ai, const engine::Vector3& centre, int minR, int maxR);
CampfireScript* Campfire();
// The remaining distance reached the agent's stopping distance plus `slack`.
bool Arrived(PlayerAI& ai, float slack);

}  // namespace botsteps
