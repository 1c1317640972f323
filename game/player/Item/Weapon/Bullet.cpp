/*
 * Runs a pooled bullet from arming to return. `SetInfor` must be called for each shot: it allows
 * damage again and starts the lifetime timer. A hit goes through `Impact`, which stops the body
 * and may spawn an effect, while a timeout skips the effect; both end in `ReturnToPool`.
 */
#include "game/player/Item/Weapon/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Effect.h"
#include "game/creatures/Enemy/Enemy.h"

void Bullet::SetInfor() {
    canTakeDamaged = true;
    // A timer left from an earlier flight would otherwise return the bullet too early.
    StopCoroutine(destroyRoutine);
    destroyRoutine = StartCoroutine(LifeTime());
}

void Bullet::OnTriggerEnter(engine::Collider* other) {
    if (!other || !isActiveAndEnabled()) return;
    if (other->CompareTag("Enemy")) {
        if (!canTakeDamaged) return;
        auto* hub = Tarnwick::GameController::Instance();
        Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
        Tarnwick::PlayerElements* stats = player ? player->playerElements.get() : nullptr;
        if (Enemy* enemy = other->GetComponent<Enemy>(); enemy && stats) {
            enemy->TakeDamage(stats->ATK());
            // Cleared only after damage was dealt, so one shot hurts one enemy at most until it is
            // armed again.
            canTakeDamaged = false;
        }
        // The bullet is spent on an enemy's collider even when no damage could be worked out, for
        // instance without a player.
        Impact();
        return;
    }
    const int layer = other->gameObject()->layer();
    if (layer == kPassLayerPlayer || layer == kPassLayerCreatures) return;
    // Trigger volumes (the fire's areas, zones) are no surface: a shot fired inside one flies on.
    if (other->isTrigger()) return;
    Impact();
}

void Bullet::Impact() {
    if (rb) rb->SetVelocity(engine::Vector3::zero());
    auto* gm = Tarnwick::GameManager::Instance();
    if (gm && effectType != Tarnwick::EffectType::None) gm->objectPool.InstantiateEffect(effectType, transform()->position());
    ReturnToPool();
}

void Bullet::ReturnToPool() {
    StopCoroutine(destroyRoutine);
    destroyRoutine = {};
    if (auto* gm = Tarnwick::GameManager::Instance()) {
        gm->objectPool.DestroyBullet(id, gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

engine::Routine Bullet::LifeTime() {
    co_await engine::WaitForSeconds{kLifeTime};
    // The handle is dropped before `ReturnToPool`, so that the routine does not ask to stop itself
    // while it is still running.
    destroyRoutine = {};
    if (rb) rb->SetVelocity(engine::Vector3::zero());
    ReturnToPool();
}
