#pragma once
// The melee attack button: an attack and a swing sound, then 0.2 s of scaled time in which
// further clicks are ignored.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"

class ButtonWeapon : public engine::Component {
public:
    engine::Ref<engine::Button> btnUseWeapon;
    float cooldownDuration = 0.2f;
    bool _isOnCooldown = false;
    engine::Coroutine _cooldownRoutine;

    void SetInfor();
    void ClickButtonUseWeapon();
    void ResetCooldownUI() { _isOnCooldown = false; }
    void OnDisable() override;

private:
    engine::Routine Cooldown();
};
