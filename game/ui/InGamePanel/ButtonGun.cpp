/*
 * Turns a tap into one shot and blocks further shots until the cooldown coroutine ends. SetInfo
 * wires the button; ClickButtonUseGun checks the counter, starts the attack and the player's shot,
 * then starts Cooldown. _canShoot is the gate that the click and the coroutine share, and
 * OnDisable reopens it.
 */
#include "game/ui/InGamePanel/ButtonGun.h"

#include "engine/core/Debug.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/Item/BulletCount.h"
#include "game/player/Item/Weapon/Gun.h"
#include "game/ui/UIMainManager/UIMainManager.h"

void ButtonGun::SetInfo() {
    engine::Button* b = btnUseGun.get();
    if (!b) {
        engine::Debug::LogWarning("ButtonGun: btnUseGun is not assigned!");
        return;
    }
    // Clearing first lets SetInfo run repeatedly with one listener left; it also drops listeners
    // added by others.
    b->onClick.RemoveAllListeners();
    engine::Ref<ButtonGun> self(this);
    b->onClick.AddListener([self] {
        if (self) self->ClickButtonUseGun();
    });
}

void ButtonGun::ClickButtonUseGun() {
    UIMainManager* root = UIMainManager::Instance();
    InGamePanel* hud = root ? root->inGamePanel.get() : nullptr;
    // Checked before the cooldown gate, so a tap during the cooldown can still warn.
    if (hud && hud->BulletCount && !hud->BulletCount->CanShoot()) {
        if (root->warningPanel) root->warningPanel->ShowWarning("Out of ammo", WarningType::FullSlot, 3, false, 2, 0.4f);
    }
    if (!_canShoot || !btnUseGun) return;
    if (hud) hud->OnAttack();
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    if (player) player->Shoot();
    if (_cooldownRoutine) StopCoroutine(_cooldownRoutine);
    _cooldownRoutine = StartCoroutine(Cooldown());
}

engine::Routine ButtonGun::Cooldown() {
    _canShoot = false;
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    // A gun without a positive fire rate keeps the last cooldown rather than never cooling down.
    if (player) {
        const float rate = player->CurrentGun ? player->CurrentGun->FireRate : 0.f;
        // A fire rate of 4 gives a cooldown of 0.25 s.
        if (rate > 0) cooldownTime = 1.0f / rate;
    }
    co_await engine::WaitForSeconds{cooldownTime};
    _canShoot = true;
    _cooldownRoutine = {};
}

void ButtonGun::OnDisable() {
    if (_cooldownRoutine) StopCoroutine(_cooldownRoutine);
    _cooldownRoutine = {};
    // A stopped coroutine never reaches the line that reopens the gate, so it is done here;
    // otherwise the gun could stay blocked once the button is shown again.
    _canShoot = true;
    if (engine::Button* b = btnUseGun.get()) b->SetInteractable(true);
}
