#pragma once
// Something an attacker can hit and knock back. Not the bots' map target, which is the global
// ::ITarget.
#include "engine/core/GameObject.h"

namespace Tarnwick {

class ITarget {
public:
    virtual ~ITarget() = default;
    virtual engine::GameObject* TargetGameObject() const = 0;
    virtual bool IsHitAttack() const = 0;
    virtual void IsHitAttack(bool value) = 0;
    virtual void TakeDamage() {}
};

}  // namespace Tarnwick
