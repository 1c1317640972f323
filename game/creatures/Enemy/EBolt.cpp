/*
 * Runs an enemy's bolt from launch to its return to the pool. SetInfor readies a pooled bolt,
 * copies the shooter's damage values and starts the lifetime timer. OnTriggerEnter then decides by
 * tag: a player, a bot or the fire's receiver takes damage and the bolt goes back, while the
 * ground only stops it and leaves the rest to the timer.
 */
#include "game/creatures/Enemy/EBolt.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Enemy/CampFireTakeDamge.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/player/CharacterController/pThirdPersonController.h"

void EBolt::SetInfor(Enemy* shooter) {
    // A timer left from an earlier flight would otherwise send this one back too soon.
    StopAllCoroutines();
    // Undoes what a ground hit did: collider off and body kinematic. The velocity is zeroed as
    // well, so a launch speed has to be set after this call.
    if (col) col->SetEnabled(true);
    if (rb) {
        rb->SetIsKinematic(false);
        rb->SetVelocity(engine::Vector3::zero());
    }
    // Without a shooter the bolt keeps the values it already has.
    if (shooter) {
        enemyID = shooter->enemyID;
        Damage = shooter->Damage;
        CPDamage = shooter->CampFireDamage;
    }
    StartCoroutine(DeactivateAfterTime());
}

engine::Routine EBolt::DeactivateAfterTime() {
    co_await engine::WaitForSeconds{kLifetime};
    ReturnToPool();
}

// Without a GameManager there is no pool to reach, so the bolt is just switched off.
void EBolt::ReturnToPool() {
    if (auto* gm = Tarnwick::GameManager::Instance())
        gm->objectPool.DestroyEBolt(gameObject());
    else
        gameObject()->SetActive(false);
}

void EBolt::OnTriggerEnter(engine::Collider* other) {
    // A bolt stuck in the ground has its collider off and hurts nobody.
    if (!other || (col && !col->enabled())) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Player")) {
        if (auto* player = go->GetComponentInParent<Tarnwick::pThirdPersonController>())
            player->TakeDamage(Damage, enemyID);
        // The timer is stopped first, so it cannot return the bolt a second time.
        StopAllCoroutines();
        ReturnToPool();
    } else if (go->CompareTag("Campfire")) {
        // Only the fire's hit receiver stops a bolt; its zone lets bolts through to the camp.
        if (auto* receiver = go->GetComponent<CampFireTakeDamge>()) {
            // The fire takes CPDamage, which is separate from the Damage dealt to players and
            // bots.
            receiver->TakeDamage(CPDamage);
            ReturnToPool();
        }
    } else if (go->CompareTag("Ground")) {
        // The timer keeps running, so the stuck bolt stays in view until kLifetime is over.
        if (col) col->SetEnabled(false);
        if (rb) {
            rb->SetVelocity(engine::Vector3::zero());
            rb->SetIsKinematic(true);
        }
    } else if (go->CompareTag("AI")) {
        if (auto* bot = go->GetComponentInParent<PlayerAI>()) bot->TakeDamage(Damage);
        StopAllCoroutines();
        ReturnToPool();
    }
}
