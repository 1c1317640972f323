#include "game/creatures/Enemy/EnemyAttackRange.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/creatures/Enemy/Enemy.h"

void EnemyAttackRange::SetInfor() {
    if (range && enemy) range->SetRadius(enemy->Range);
}

// Zone-less enemies (campfire attackers) compare their chosen target with the collider, which
// never matches, so for them the trigger sets nothing.
void EnemyAttackRange::OnTriggerEnter(engine::Collider* other) {
    if (!enemy || !other || !other->CompareTag("Player")) return;
    if (enemy->guardZone) enemy->IsPlayerInAttackRange = true;
}

void EnemyAttackRange::OnTriggerExit(engine::Collider* other) {
    if (!enemy || !other || !other->CompareTag("Player")) return;
    if (enemy->guardZone) enemy->IsPlayerInAttackRange = false;
}
