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

    // Used by the character controller; recording until the stats exist.
    float _damageBonus = 0;
    float shieldHp = 0;
    int updateStateCalls = 0;
    int setInforCalls = 0;
    virtual void UpdateState() { ++updateStateCalls; }  // the hunger clock, once per tick
    virtual void SetInfor() { ++setInforCalls; }        // base stats; HP and hunger refilled
    virtual std::string CurrentHPText() const { return {}; }
    virtual void EquipShield(float hp) { shieldHp = hp; }
};
}  // namespace Tarnwick
