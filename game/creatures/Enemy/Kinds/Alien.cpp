/*
 * Fires a ray for the damage and draws a separate line for the eye. Shoot checks the attack flag
 * and the cooldown, FireLaser finds the player and the end point, and ShowLaser draws to it. The
 * ray starts at CenterPoint but the line at shootPoint, each falling back to the body's own
 * transform.
 */
#include "game/creatures/Enemy/Kinds/Alien.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/player/CharacterController/pThirdPersonController.h"

using engine::Vector3;

void Alien::Shoot() {
    if (_isCoolingDown || !IsAttack) return;
    _isCoolingDown = true;
    engine::Transform* c = CenterPoint ? CenterPoint.get() : transform();
    FireLaser(c->forward());
    StartCoroutine(CooldownRoutine());
}

// Skips both the attack flag and the cooldown, and aims along shootPoint.
void Alien::ShootTest() {
    engine::Transform* s = shootPoint ? shootPoint.get() : transform();
    FireLaser(s->forward());
}

engine::Routine Alien::CooldownRoutine() {
    co_await engine::WaitForSeconds{attackCooldown};
    _isCoolingDown = false;
}

void Alien::FireLaser(const Vector3& direction) {
    engine::Transform* c = CenterPoint ? CenterPoint.get() : transform();
    const Vector3 origin = c->position();
    const Vector3 dir = direction.normalized();
    const int n = engine::Physics::RaycastAll(origin, dir, _hits, laserRange, playerLayer);
    // The beam runs its full range unless a player is hit, in which case it stops at that point.
    // Other colliders among the at most four stored hits are passed over.
    Vector3 end = origin + dir * laserRange;
    for (int i = 0; i < n; ++i) {
        engine::Collider* hit = _hits[static_cast<std::size_t>(i)].collider();
        if (!hit || !hit->CompareTag("Player")) continue;
        end = _hits[static_cast<std::size_t>(i)].point;
        if (auto* pc = hit->GetComponentInParent<Tarnwick::pThirdPersonController>()) pc->TakeDamage(laserDamage, enemyID);
        break;
    }
    ShowLaser(end);
}

// The line object is created on the first shot and reused, so later shots only move it and switch
// it on for 0.15 s.
void Alien::ShowLaser(const Vector3& end) {
    if (!_laserBeam && laserBeamPrefab)
        if (engine::GameObject* go = engine::Instantiate(laserBeamPrefab, transform())) _laserBeam = go->GetComponent<engine::LineRenderer>();
    if (!_laserBeam) return;
    engine::Transform* s = shootPoint ? shootPoint.get() : transform();
    _laserBeam->SetUseWorldSpace(true);
    _laserBeam->SetPositionCount(2);
    _laserBeam->SetPosition(0, s->position());
    _laserBeam->SetPosition(1, end);
    _laserBeam->SetEnabled(true);
    StartCoroutine(LaserEffectRoutine());
}

engine::Routine Alien::LaserEffectRoutine() {
    co_await engine::WaitForSeconds{0.15f};
    if (_laserBeam) _laserBeam->SetEnabled(false);
}
