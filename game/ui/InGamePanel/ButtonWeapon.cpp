/*
 * Starts a melee attack on a tap and drops further taps until a cooldown summed from frame times
 * has passed. The click and Cooldown share _isOnCooldown: the coroutine sets and clears it, and
 * OnDisable clears it after stopping the coroutine early.
 */
#include "game/ui/InGamePanel/ButtonWeapon.h"

#include "engine/core/Time.h"
#include "game/core/Managers/AudioManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"

void ButtonWeapon::SetInfor() {
    engine::Ref<ButtonWeapon> self(this);
    if (engine::Button* b = btnUseWeapon.get()) b->onClick.AddListener([self] {
        if (self) self->ClickButtonUseWeapon();
    });
}

void ButtonWeapon::ClickButtonUseWeapon() {
    if (_isOnCooldown) return;
    if (UIMainManager* root = UIMainManager::Instance(); root && root->inGamePanel) root->inGamePanel->OnAttack();
    if (Tarnwick::AudioManager* audio = Tarnwick::AudioManager::Instance()) audio->PlayRandomSwingSound();
    if (_cooldownRoutine) StopCoroutine(_cooldownRoutine);
    _cooldownRoutine = StartCoroutine(Cooldown());
}

engine::Routine ButtonWeapon::Cooldown() {
    _isOnCooldown = true;
    float elapsed = 0;
    while (elapsed < cooldownDuration) {
        // Time is added before the wait, so the current frame counts: at 0.1 s a frame, 0.2 s ends
        // after two waits.
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    _isOnCooldown = false;
    _cooldownRoutine = {};
}

void ButtonWeapon::OnDisable() {
    if (_cooldownRoutine) StopCoroutine(_cooldownRoutine);
    _cooldownRoutine = {};
    _isOnCooldown = false;
}
