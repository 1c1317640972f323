#pragma once
// On the animated model of a melee fighter: the attack clip's events arm the weapon and end the swing.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Enemy;

class MelleEnemyAction : public engine::Component {
public:
    engine::Ref<engine::Collider> weapon;
    engine::Ref<Enemy> enemy;

    void OnAttack();
    void OffAttack();
    bool OnMessage(std::string_view name) override;
};
