#pragma once
// The shoot button: warns "Out of ammo" when the counter is empty, then, unless cooling down,
// attacks, turns the player to the camera and cools down for one shot of the gun's fire rate.
// Without ammunition the attack and the cooldown still happen; only the bullet is missing.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"

class ButtonGun : public engine::Component {
public:
    engine::Ref<engine::Button> btnUseGun;
    float cooldownTime = 0.5f;
    bool _canShoot = true;
    engine::Coroutine _cooldownRoutine;

    void SetInfo();
    void ClickButtonUseGun();
    void OnDisable() override;

private:
    engine::Routine Cooldown();
};
