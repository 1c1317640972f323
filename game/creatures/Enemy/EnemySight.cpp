/*
 * Turns the player's contacts with the sight trigger into the enemy's SawPlayer flag.
 */
#include "game/creatures/Enemy/EnemySight.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/creatures/Enemy/Enemy.h"

void EnemySight::OnTriggerEnter(engine::Collider* other) {
    if (!enemy || !other || !other->CompareTag("Player")) return;
    if (enemy->guardZone && enemy->IsPlayerInGuardZone()) enemy->SawPlayer = true;
}

// Leaving does not ask whether the zone still holds the player, so sight also ends after the
// player has left it.
void EnemySight::OnTriggerExit(engine::Collider* other) {
    if (!enemy || !other || !other->CompareTag("Player")) return;
    if (enemy->guardZone) enemy->SawPlayer = false;
}
