#pragma once
// On the animated model of a ranged kind: the attack clip's events fire the shot and end the attack.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IRangeEnemy;

class BowEnemyAction : public engine::Component {
public:
    engine::Ref<engine::Component> _bowEnemyBehaviour;  // authored; the owner among the parents otherwise

    void Awake() override;
    IRangeEnemy* bowEnemy() const;
    void Shoot();
    void EndAttack();
    void Die() {}
    bool OnMessage(std::string_view name) override;

private:
    engine::Ref<engine::Component> bowEnemy_;
};
