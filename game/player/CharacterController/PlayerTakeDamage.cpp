/*
 * Turns trigger contacts of the hand's collider into damage. The collider's enabled flag is the
 * swing's state: TakeDamage raises it, OnEndAttack clears it, and OnTriggerEnter ignores contacts
 * while it is down. Both hit paths try the wired bot first and take its axe; without a bot they
 * resolve the player through Player() and use what the player holds.
 */
#include "game/player/CharacterController/PlayerTakeDamage.h"

#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Effect.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/PlayerAI/PlayerAI.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/world/Tree/TreeScript.h"

namespace Tarnwick {

void PlayerTakeDamage::Awake() {
    if (!attackCollider) attackCollider = GetComponent<engine::Collider>();
}

void PlayerTakeDamage::TakeDamage() {
    if (attackCollider) attackCollider->SetEnabled(true);
}

void PlayerTakeDamage::OnEndAttack() {
    if (attackCollider) attackCollider->SetEnabled(false);
}

pThirdPersonController* PlayerTakeDamage::Player() const {
    auto* hub = GameController::Instance();
    if (hub && hub->_pThirdPersonController) return hub->_pThirdPersonController.get();
    // Used when the hub is missing or holds no controller yet; the lookup includes inactive
    // parents.
    return GetComponentInParent<pThirdPersonController>(true);
}

void PlayerTakeDamage::OnTriggerEnter(engine::Collider* other) {
    if (!other || !IsOpen()) return;
    if (other->CompareTag("Enemy")) {
        DamageEnemy(other);
        OnEndAttack();  // one swing hurts the first enemy it reaches only
        return;
    }
    // A tree leaves the box open, so one swing can still reach an enemy or a further tree.
    if (other->CompareTag("Tree")) HitTree(other);
}

void PlayerTakeDamage::DamageEnemy(engine::Collider* other) {
    Enemy* enemy = other->GetComponent<Enemy>();
    if (!enemy || enemy->IsHitAttack) return;
    auto* gm = GameManager::Instance();

    if (PlayerAI* bot = playerAI.get()) {
        // A bot's damage comes straight from its axe's table row; without a row there is no hit.
        const RawWP* row = gm ? gm->GetWeaponData(bot->_currentAxe) : nullptr;
        if (!row) return;
        enemy->TakeDamage(row->Damage, bot->transform(), false);
        return;
    }

    pThirdPersonController* player = Player();
    PlayerElements* stats = player ? player->playerElements.get() : nullptr;
    if (!player || !stats) return;
    if (auto* hub = GameController::Instance()) hub->ShakeCamera(kShakeDuration, kShakeMagnitude);
    if (gm) {
        const engine::Vector3 at = other->ClosestPoint(transform()->position());
        if (Effect* blood = gm->objectPool.InstantiateEffect(EffectType::vfx_Blood, at)) {
            // Unit vector from the enemy towards the player: player at x 3 and enemy at x 1 give
            // (1, 0, 0).
            blood->SetInfo((player->transform()->position() - enemy->transform()->position()).normalized());
        }
    }
    enemy->TakeDamage(stats->ATK(), player->transform(), true);
}

void PlayerTakeDamage::HitTree(engine::Collider* other) {
    TreeScript* tree = other->GetComponentInParent<TreeScript>();
    if (!tree) return;
    if (PlayerAI* bot = playerAI.get()) {
        tree->ReceiveDamage(IdConverter::ToGlobalID(bot->_currentAxe), false);
        return;
    }
    pThirdPersonController* player = Player();
    auto* gm = GameManager::Instance();
    // The axe test applies to the player; the bot branch has already returned.
    if (!player || !gm || !gm->itemIsAxe(player->currItemRH)) return;
    tree->ReceiveDamage(player->currItemRH, true);
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomTreeChoppingSound();
}

}  // namespace Tarnwick
