#pragma once
// The attack-range trigger sphere of a fighter; its radius follows the enemy's Range.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SphereCollider;
}
class Enemy;

class EnemyAttackRange : public engine::Component {
public:
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::SphereCollider> range;

    void SetInfor();
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
