#pragma once
// The bot's template "PlayerAI": a kinematic capsule tagged "AI" with an agent, the six body
// models of the player with their hand boxes, a name label and a sight trigger.
class ObjectPool;

namespace content {
void AuthorBotTemplate(ObjectPool& pool);
}
