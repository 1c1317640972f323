#pragma once
// The player controller, counting what reached it; the game itself keeps no such counts.
#include "game/player/CharacterController/pThirdPersonController.h"

namespace testsupport {

struct RecordingPlayer : Tarnwick::pThirdPersonController {
    float damageTaken = 0;  // a heal does not stop the count
    EnemyID lastAttacker = EnemyID::Chicken;
    float damagePercentTaken = 0;
    int dieCalls = 0;  // every request, the ones ignored while dead included

    void TakeDamage(float damage, EnemyID source) override {
        damageTaken += damage;
        lastAttacker = source;
        pThirdPersonController::TakeDamage(damage, source);
    }
    void TakeDamageByPercent(float percentage) override {
        damagePercentTaken += percentage;
        pThirdPersonController::TakeDamageByPercent(percentage);
    }
    void Die() override {
        ++dieCalls;
        pThirdPersonController::Die();
    }
};

}  // namespace testsupport
