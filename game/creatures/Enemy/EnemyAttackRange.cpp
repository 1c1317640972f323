#include "game/creatures/Enemy/EnemyAttackRange.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/creatures/Enemy/Enemy.h"

void EnemyAttackRange::SetInfor() {
    if (range && enemy) range->SetRadius(enemy->Range);
}

// Every fighter reports the player in reach: a zone's guard attacks the player of its zone, a
// pack cultist at the fire strikes whoever stands by it.
void EnemyAttackRange::OnTriggerEnter(engine::Collider* other) {
    if (!enemy || !other || !other->CompareTag("Player")) return;
    enemy->IsPlayerInAttackRange = true;
}

void EnemyAttackRange::OnTriggerExit(engine::Collider* other) {
    if (!enemy || !other || !other->CompareTag("Player")) return;
    enemy->IsPlayerInAttackRange = false;
}
