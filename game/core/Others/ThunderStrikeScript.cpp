/*
 * Drops a bolt on or around the player and turns its particles into a brief window of harm.
 * ActivateLightning chooses the spot, moves this object there and starts the effect and sound.
 * From then on Update compares the particles of `lightning` with the hit box volume and, on an
 * entry, enables the collider, which a coroutine disables again. OnTriggerEnter deals the damage
 * and stun. Until the first strike has set lightningTrigger, Update does nothing.
 */
#include "game/core/Others/ThunderStrikeScript.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    // Runs for the first strike only, so a later change of hitboxLingerTime does not reach the
    // timer copied here.
    if (!hasBeenSetup) {
        lightningTrigger = true;
        if (hub && hub->_pThirdPersonController) playerTransform = hub->_pThirdPersonController->transform();
        lightningHitboxDisappearTimer = hitboxLingerTime;
        hasBeenSetup = true;
    }
    // The player may not have existed at the first strike, so the lookup is repeated for as long
    // as the reference is empty.
    if (!playerTransform && hub && hub->_pThirdPersonController)
        playerTransform = hub->_pThirdPersonController->transform();
    if (!playerTransform) return;  // nothing to aim at

    RollChanceForHittingPlayer();
    // A miss lands up to 100 units from the player in any direction, height included.
    strikePos = hitPlayer ? playerTransform->position()
                          : playerTransform->position() + engine::Random::insideUnitSphere() * 100.0f;
    // The ray starts 15 units above the spot and looks straight down. A hit corrects only the
    // height; with no hit strikePos keeps the height it was given.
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
    // The integer range leaves out its upper end, so the roll is 0 to 99. With strikePlayerPercent
    // at 5, rolls 0 to 4 hit: 5 in 100.
    rolledPlayerHitChange = engine::Random::Range(0, 100);
    hitPlayer = rolledPlayerHitChange < strikePlayerPercent;
}

void ThunderStrikeScript::OnLightningParticleEnter() {
    if (!lightningHitbox) return;
    lightningHitbox->SetEnabled(true);
    // A further entry while the box is open restarts the wait; otherwise the older coroutine would
    // close the box too early.
    if (turnOffHitboxCoroutine) StopCoroutine(turnOffHitboxCoroutine);
    turnOffHitboxCoroutine = StartCoroutine(TurnOffHitbox());
}

engine::Routine ThunderStrikeScript::TurnOffHitbox() {
    co_await engine::WaitForSeconds{lightningHitboxDisappearTimer};
    if (lightningHitbox) lightningHitbox->SetEnabled(false);
    // The wait is over, so the handle is emptied and the next entry has no finished coroutine to
    // stop.
    turnOffHitboxCoroutine = {};
}

// Measures in the box's own space, so its rotation and scale need no extra handling. Points on a
// face count as inside. The box must exist: Update checks that before it calls this.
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
    // A particle entered when its position one step back was outside and its path since then
    // crosses the box: a long frame must not carry it over the box unseen.
    for (const engine::Particle& p : lightning->particles()) {
        engine::Particle before = p;
        // At 20 units per second and a 0.05 s frame, the earlier position lies 1 unit back along
        // the velocity.
        before.position = p.position - p.velocity * dt;
        const engine::Vector3 from = lightning->ParticleWorldPosition(before);
        if (InsideHitbox(from) || !PathCrossesHitbox(from, lightning->ParticleWorldPosition(p))) continue;
        OnLightningParticleEnter();
        // One entry per frame is enough, as another would only restart the same wait.
        return;
    }
}

// Example on one axis: half size 1, start 3, delta -4 gives t0 = 1 and t1 = 0.5. Swapped, the
// segment is between the faces from 0.5 to 1, so this axis allows a crossing.
bool ThunderStrikeScript::PathCrossesHitbox(const engine::Vector3& fromWorld, const engine::Vector3& toWorld) const {
    engine::BoxCollider* box = lightningHitbox.get();
    const engine::Vector3 a = box->transform()->InverseTransformPoint(fromWorld) - box->center();
    const engine::Vector3 b = box->transform()->InverseTransformPoint(toWorld) - box->center();
    const engine::Vector3 half = box->size() * 0.5f;
    // Slabs: the stretch of the segment (t in 0..1) between each pair of faces, intersected.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float h = std::fabs(half[axis]);
        const float start = a[axis], delta = b[axis] - a[axis];
        // The segment runs parallel to these faces, so dividing by delta is meaningless: it lies
        // between them all the way or misses the box.
        if (std::fabs(delta) < 1e-9f) {
            if (std::fabs(start) > h) return false;
            continue;
        }
        float t0 = (-h - start) / delta, t1 = (h - start) / delta;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // The stretches no longer overlap, so at no moment is the point between all the faces at
        // once.
        if (enter > leave) return false;
    }
    return true;
}

void ThunderStrikeScript::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (!lightningHitbox || !lightningHitbox->isActiveAndEnabled()) return;
    auto* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = other->GetComponentInParent<Tarnwick::pThirdPersonController>();
    // A tagged collider without a controller among its parents still stands for the hub's player.
    if (!player && hub) player = hub->_pThirdPersonController.get();
    if (!player) return;
    player->TakeDamageByPercent(lightningDamageByPlayerHpPercent);
    if (player->_pThirdPersonAction) player->_pThirdPersonAction->SetStun(3);
}

}  // namespace Hollowmere
