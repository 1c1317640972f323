#pragma once
// The crossbow cultist: bolts at the zone's player (a close blow within 3 m), straight ahead
// without a zone.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/creatures/Enemy/IRangeEnemy.h"
#include "game/creatures/Enemy/Kinds/KindBases.h"

class CrossBowCultist final : public CorpseEnemy, public IRangeEnemy {
public:
    engine::Ref<engine::Transform> shootPoint;
    float shootForce = 20;
    float attackCooldown = 1.5f;

    Enemy* GetEnemy() override { return this; }
    void ShootEnemy() override { Shoot(); }
    void Shoot();

private:
    void ShootGZ();
    void ShootFW();
    void LaunchBolt(const engine::Vector3& velocity);
};
