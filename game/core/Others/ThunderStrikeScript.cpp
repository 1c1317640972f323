#include "game/core/Others/ThunderStrikeScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/world/Flashlight/EntityAudio.h"

namespace Hollowmere {

void ThunderStrikeScript::ActivateLightning() {
    auto* hub = Tarnwick::GameController::Instance();
    if (!hasBeenSetup) {
        lightningTrigger = true;
        if (hub && hub->_pThirdPersonController) playerTransform = hub->_pThirdPersonController->transform();
        lightningHitboxDisappearTimer = hitboxLingerTime;
        hasBeenSetup = true;
    }
    if (!playerTransform && hub && hub->_pThirdPersonController)
        playerTransform = hub->_pThirdPersonController->transform();
    if (!playerTransform) return;  // nothing to aim at

    RollChanceForHittingPlayer();
    strikePos = hitPlayer ? playerTransform->position()
                          : playerTransform->position() + engine::Random::insideUnitSphere() * 100.0f;
    engine::Vector3 origin = strikePos + engine::Vector3::up() * 15.0f;
    if (engine::Physics::Raycast(origin, engine::Vector3::down(), raycastHit, engine::Physics::kInfinity,
                                 strikeableLayers)) {
        // The bolt stands on the hit object's origin, not on the hit point.
        if (engine::Transform* t = raycastHit.transform()) strikePos.y = t->position().y;
    }
    transform()->SetPosition(strikePos);
    if (mainLightningEffect) mainLightningEffect->Play();
    if (lightningAudio) lightningAudio->PlayAttackAudio();
}

void ThunderStrikeScript::RollChanceForHittingPlayer() {
    rolledPlayerHitChange = engine::Random::Range(0, 100);
    hitPlayer = rolledPlayerHitChange < strikePlayerPercent;
}

void ThunderStrikeScript::OnLightningParticleEnter() {
    if (!lightningHitbox) return;
    lightningHitbox->SetEnabled(true);
    if (turnOffHitboxCoroutine) StopCoroutine(turnOffHitboxCoroutine);
    turnOffHitboxCoroutine = StartCoroutine(TurnOffHitbox());
}

engine::Routine ThunderStrikeScript::TurnOffHitbox() {
    co_await engine::WaitForSeconds{lightningHitboxDisappearTimer};
    if (lightningHitbox) lightningHitbox->SetEnabled(false);
    turnOffHitboxCoroutine = {};
}

bool ThunderStrikeScript::InsideHitbox(const engine::Vector3& world) const {
    engine::BoxCollider* box = lightningHitbox.get();
    engine::Vector3 local = box->transform()->InverseTransformPoint(world) - box->center();
    engine::Vector3 half = box->size() * 0.5f;
    return std::fabs(local.x) <= std::fabs(half.x) && std::fabs(local.y) <= std::fabs(half.y) &&
           std::fabs(local.z) <= std::fabs(half.z);
}

void ThunderStrikeScript::Update() {
    if (!lightningTrigger || !lightning || !lightningHitbox || lightning->particleCount() == 0) return;
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;  // frozen: the particles did not move
    // A particle entered when it is inside now and its position one step back was outside.
    for (const engine::Particle& p : lightning->particles()) {
        engine::Vector3 now = lightning->ParticleWorldPosition(p);
        if (!InsideHitbox(now)) continue;
        engine::Particle before = p;
        before.position = p.position - p.velocity * dt;
        if (InsideHitbox(lightning->ParticleWorldPosition(before))) continue;
        OnLightningParticleEnter();
        return;
    }
}

void ThunderStrikeScript::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (!lightningHitbox || !lightningHitbox->isActiveAndEnabled()) return;
    auto* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = other->GetComponentInParent<Tarnwick::pThirdPersonController>();
    if (!player && hub) player = hub->_pThirdPersonController.get();
    if (!player) return;
    player->TakeDamageByPercent(lightningDamageByPlayerHpPercent);
    if (player->_pThirdPersonAction) player->_pThirdPersonAction->SetStun(3);
}

}  // namespace Hollowmere
