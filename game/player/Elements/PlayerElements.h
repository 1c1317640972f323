#pragma once
// The player's HP, hunger and attack with their bonuses. Outfit bonuses only.
#include "engine/core/Component.h"

namespace Tarnwick {
class PlayerElements : public engine::Component {
public:
    float _attackBonus_Outfit = 0;
    float hpBonus_Outfit = 0;
    // Replaces the outfit's HP bonus.
    virtual void ApplyHpBonus_Outfit(float bonus) { hpBonus_Outfit = bonus; }

    // Health regeneration by the campfire; records whether it runs.
    virtual void StartHpRegen() { hpRegenRunning = true; }
    virtual void StopHpRegen() { hpRegenRunning = false; }
    bool hpRegenRunning = false;
};
}  // namespace Tarnwick
