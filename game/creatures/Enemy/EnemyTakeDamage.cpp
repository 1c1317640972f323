/*
 * Sorts a weapon contact by tag and passes the enemy's damage to the player, bot or campfire. The
 * collider's enabled state doubles as the mark of a hit still to give.
 */
#include "game/creatures/Enemy/EnemyTakeDamage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/creatures/Enemy/CampFireTakeDamge.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/player/CharacterController/pThirdPersonController.h"

void EnemyTakeDamage::OnTriggerEnter(engine::Collider* other) {
    if (!enemy || !other || !col || !col->enabled()) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Player")) {
        // Switched off before the damage is dealt, so a further contact stops at the test above.
        col->SetEnabled(false);
        if (auto* player = go->GetComponentInParent<Tarnwick::pThirdPersonController>())
            player->TakeDamage(enemy->Damage, enemy->enemyID);
        return;
    }
    if (go->CompareTag("AI")) {
        col->SetEnabled(false);
        if (auto* bot = go->GetComponentInParent<PlayerAI>()) bot->TakeDamage(enemy->Damage);
        return;
    }
    // Unlike the other two cases, the swing is spent only if a receiver is found.
    if (go->CompareTag("Campfire")) {
        if (auto* receiver = go->GetComponent<CampFireTakeDamge>()) {
            col->SetEnabled(false);
            receiver->TakeDamage(enemy->CampFireDamage);
        }
    }
}
