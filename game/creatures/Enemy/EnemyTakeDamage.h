#pragma once
// A fighter's weapon hit box: the attack frame switches it on; the first player, bot or campfire
// it touches is hit once and it switches itself off. A swing that hits nothing leaves it on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Enemy;

class EnemyTakeDamage : public engine::Component {
public:
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Collider> col;

    void OnTriggerEnter(engine::Collider* other) override;
};
