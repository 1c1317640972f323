#pragma once
// The alien: a laser beam at the player, at most one every 1.5 s.
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "game/creatures/Enemy/IRangeEnemy.h"
#include "game/creatures/Enemy/Kinds/KindBases.h"

namespace engine {
class LineRenderer;
}

class Alien final : public CorpseEnemy, public IRangeEnemy {
public:
    engine::Ref<engine::Transform> shootPoint;   // where the beam is drawn from
    engine::Ref<engine::Transform> CenterPoint;  // origin and direction of the ray
    float laserRange = 12;
    float laserDamage = 15;
    float attackCooldown = 1.5f;
    const engine::Prefab* laserBeamPrefab = nullptr;
    int playerLayer = 0;
    engine::Ref<engine::LineRenderer> _laserBeam;
    bool _isCoolingDown = false;
    std::array<engine::RaycastHit, 4> _hits;

    Enemy* GetEnemy() override { return this; }
    void ShootEnemy() override { Shoot(); }
    void Shoot();
    void ShootTest();
    void FireTest() {}
    void FireLaser(const engine::Vector3& direction);

private:
    void ShowLaser(const engine::Vector3& end);
    engine::Routine CooldownRoutine();
    engine::Routine LaserEffectRoutine();
};
