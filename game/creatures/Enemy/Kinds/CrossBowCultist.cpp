/*
 * Fires for two situations: with a guard zone it aims at the zone's player, without one it shoots
 * straight ahead. Both paths need IsAttack, clear canAtk and send bolts through LaunchBolt, which
 * takes them from the pool.
 */
#include "game/creatures/Enemy/Kinds/CrossBowCultist.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Enemy/EBolt.h"
#include "game/creatures/GuardZone/GuardZone.h"
#include "game/creatures/IState/RoleKeys.h"
#include "game/player/CharacterController/pThirdPersonController.h"

using engine::Vector3;

void CrossBowCultist::Shoot() {
    if (guardZone)
        ShootGZ();
    else
        ShootFW();
    if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::crossbow);
}

// Without a manager, a pooled object or its EBolt nothing is fired. The bolt gets its damage
// before its speed, so it is armed when it starts to move.
void CrossBowCultist::LaunchBolt(const Vector3& velocity) {
    auto* gm = Tarnwick::GameManager::Instance();
    engine::Transform* from = shootPoint ? shootPoint.get() : transform();
    engine::GameObject* go = gm ? gm->objectPool.InstantiateEBolt(from->position(), from->rotation()) : nullptr;
    EBolt* bolt = go ? go->GetComponent<EBolt>() : nullptr;
    if (!bolt) return;
    bolt->SetInfor(this);
    if (bolt->rb) bolt->rb->SetVelocity(velocity);
}

// Up to 3 units away the player is hurt directly through an overlap sphere; at 8 units a bolt
// flies instead. The distance is measured from the body, the sphere from shootPoint.
void CrossBowCultist::ShootGZ() {
    engine::Transform* player = guardZone ? guardZone->Player.get() : nullptr;
    if (!IsAttack || !player) return;
    canAtk = false;
    const Vector3 from = shootPoint ? shootPoint->position() : transform()->position();
    if (Vector3::Distance(player->position(), transform()->position()) <= 3) {
        std::array<engine::Collider*, 16> hits{};
        const int n = engine::Physics::OverlapSphere(from, 3, hits, engine::Physics::kAllLayers);
        for (int i = 0; i < n; ++i) {
            if (!hits[static_cast<std::size_t>(i)]->CompareTag("Player")) continue;
            if (auto* pc = hits[static_cast<std::size_t>(i)]->GetComponentInParent<Tarnwick::pThirdPersonController>())
                pc->TakeDamage(Damage, enemyID);
            break;
        }
    } else {
        // Height is dropped so the bolt leaves level: a player 4 units across and 3 down gives 0.8
        // x shootForce.
        Vector3 dir = (player->position() - from).normalized();
        LaunchBolt(Vector3(dir.x, 0, dir.z) * shootForce);
    }
    // With the player in reach the next shot waits for StopAttack's delay; otherwise the attack
    // ends and the chase begins.
    if (IsPlayerInAttackRange) {
        StopAttack();
    } else {
        IsAttack = false;
        ChangeState<ChaseState>();
    }
}

void CrossBowCultist::ShootFW() {
    if (!IsAttack) return;
    canAtk = false;
    LaunchBolt(transform()->forward() * shootForce);
}
