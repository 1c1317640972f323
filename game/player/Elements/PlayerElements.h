#pragma once
// The player's HP, hunger and attack with their bonuses. Outfit bonuses only.
#include <string>

#include "engine/core/Component.h"

namespace Tarnwick {
class PlayerElements : public engine::Component {
public:
    float _attackBonus_Outfit = 0;
    float hpBonus_Outfit = 0;
    // Replaces the outfit's HP bonus.
    virtual void ApplyHpBonus_Outfit(float bonus) { hpBonus_Outfit = bonus; }

    // Used by combat; recorded until the stats exist.
    float _maxHp = 100;
    float _hp = 100;
    float _hungerPoint = 100;
    float _damage = 10;
    bool IsHealing = false;
    int setInforCalls = 0;
    float MaxHP() const { return _maxHp; }
    float ATK() const { return _damage; }
    bool IsDead() const { return _hp <= 0 || _hungerPoint <= 0; }
    float HP() const { return _hp; }
    void SetHP(float value) { _hp = value < 0 ? 0 : (value > MaxHP() ? MaxHP() : value); }
    virtual std::string CurrentHPText() { return std::to_string(static_cast<int>(_hp)); }
    virtual void SetInfor() { ++setInforCalls; _hp = MaxHP(); _hungerPoint = 100; }
};
}  // namespace Tarnwick
