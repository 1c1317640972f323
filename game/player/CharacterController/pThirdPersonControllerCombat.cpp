// The player's side of combat: turning for a shot, taking damage, death with its delayed die
// panel, and the two ways back (replay and revive).
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireScript.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/tracking/TrackingManager.h"

namespace Tarnwick {

namespace {
constexpr float kShotTurnAngle = 5;
constexpr float kDiePanelDelay = 1;

// Drops the height so that only the heading counts. A vector pointing straight up or down has no
// heading left, which is why Shoot tests for zero length.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v.normalized();
}
}  // namespace

// Turns the player to the camera's heading before a shot. A difference of 3 degrees is left alone
// to avoid jitter, while one of 40 is corrected at once, without a smooth turn.
void pThirdPersonController::Shoot() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 c = Flat(cam->transform()->forward());
    const engine::Vector3 f = Flat(transform()->forward());
    if (c.sqrMagnitude() == 0 || f.sqrMagnitude() == 0) return;
    if (engine::Vector3::Angle(c, f) > kShotTurnAngle) {
        transform()->SetRotation(engine::Quaternion::LookRotation(c, engine::Vector3::up()));
    }
}

// Damage is ignored completely during a heal. The death event is sent only when AfterHit reports
// that this very hit killed, so blows on a dead player are not counted.
void pThirdPersonController::TakeDamage(float damage, EnemyID source) {
    PlayerElements* stats = playerElements.get();
    if (!stats || stats->IsHealing) return;
    stats->SetHP(stats->HP() - damage);
    if (AfterHit()) {
        Ostrel::Tracking::TrackingManager::TrackEvent(source == EnemyID::TheWolf ? "player_die_thewolf" : "player_die_enemy", "killed_by",
                                    std::string(ToString(source)));
    }
    RefreshHpText();
}

// The share is taken from the maximum HP, not the current one: 10 percent of 200 costs 20 even at
// 30 HP. A running heal gives no protection here, unlike in TakeDamage.
void pThirdPersonController::TakeDamageByPercent(float percentage) {
    PlayerElements* stats = playerElements.get();
    if (!stats) return;
    stats->SetHP(stats->HP() - percentage / 100.0f * stats->MaxHP());
    AfterHit();
    RefreshHpText();
}

// Returns true only for the hit that leads to Die. It uses the stats unchecked, so callers must
// have tested playerElements, as both damage methods do.
bool pThirdPersonController::AfterHit() {
    PlayerElements* stats = playerElements.get();
    const bool alreadyDead = _pThirdPersonAction && _pThirdPersonAction->_IsDie;
    // A hit on a player already dead takes the same path as a survived one, so death is not
    // started twice.
    if (!stats->IsDead() || alreadyDead) {
        UIMainManager* ui = UIMainManager::Instance();
        if (ui && ui->warningPanel) ui->warningPanel->ShowWarning("", WarningType::Hurt, 0, false, 1, -1);
        return false;
    }
    Die();
    return true;
}

void pThirdPersonController::RefreshHpText() {
    PlayerElements* stats = playerElements.get();
    if (!stats) return;
    const std::string& text = stats->CurrentHPText();
    UIMainManager* ui = UIMainManager::Instance();
    InfoPanel* info = ui ? ui->infoPanel.get() : nullptr;
    if (info && info->HP_text) info->HP_text->SetText(text);
}

// Clears whatever an interrupted action left behind; Die, Replay and Revive all use it. An
// unfinished meal is still paid for, because EatFood has already started granting its hunger
// points.
void pThirdPersonController::ResetTransientActions() {
    pThirdPersonAction* action = _pThirdPersonAction.get();
    if (!action) return;
    // A clip cut short raises no end event: close every hand box and drop the swing.
    for (PlayerTakeDamage* box : action->GetComponentsInChildren<PlayerTakeDamage>(true)) box->OnEndAttack();
    action->_IsAttack = false;
    action->_IsEating = false;
    action->_IsPutItem = false;
    // Stopped before eating drops to false, since that flag would let the routine go on and
    // consume the food a second time.
    if (_mealRoutine) StopCoroutine(_mealRoutine);
    _mealRoutine = {};
    const GlobalItemID pending = _pendingMeal;
    // The debt is cleared before it is paid, so a nested call finds nothing left to charge.
    _pendingMeal = GlobalItemID::None;
    eating = false;
    if (pending != GlobalItemID::None)
        if (PlayerInventory* inventory = Inventory_()) inventory->ConsumeItem(pending);
}

void pThirdPersonController::Die() {
    // No heal or meal moves the HP of the dead.
    if (playerElements) playerElements->StopHpTweens();
    pThirdPersonAction* action = _pThirdPersonAction.get();
    // Starvation, raw meat and damage can all report the same death.
    if (!action || action->_IsDie) return;
    // Set before the reset and the event, so any call to Die that these cause returns at the guard
    // above.
    action->_IsDie = true;
    ResetTransientActions();
    // Saved after the reset, so that the record includes a meal charged there.
    if (_playerInventory) _playerInventory->SaveInventory();
    if (!playerDie) playerDie = std::make_unique<PlayerDie>();
    if (_scrollingArrow) _scrollingArrow->gameObject()->SetActive(false);
    IsRecusingKid = false;
    Ostrel::Core::EventManager::Instance().Raise(*playerDie);
    // The handle is kept so that Replay or Revive can cancel the panel while it is still waiting.
    _diePanelRoutine = StartCoroutine(ShowDiePanel());
}

// Clears its own handle on waking, then shows the panel and freezes time. Time stops only after
// the delay, so the world goes on moving for that second.
engine::Routine pThirdPersonController::ShowDiePanel() {
    co_await engine::WaitForSeconds{kDiePanelDelay};
    _diePanelRoutine = {};
    UIMainManager* ui = UIMainManager::Instance();
    if (ui && ui->diePanel) ui->diePanel->Show();
    engine::Time::SetTimeScale(0);
}

// Harmless when nothing is waiting. Both ways back call it first, or a player revived within the
// delay would still get the panel and frozen time.
void pThirdPersonController::StopDiePanel() {
    if (_diePanelRoutine) StopCoroutine(_diePanelRoutine);
    _diePanelRoutine = {};
}

// Resets the stats, then raises the revive record for listeners elsewhere. The HP text is
// refreshed last so that it shows the values after SetInfor.
void pThirdPersonController::Replay() {
    StopDiePanel();
    if (playerElements) playerElements->SetInfor();
    if (!playerRevive) playerRevive = std::make_unique<PlayerRevive>();
    Ostrel::Core::EventManager::Instance().Raise(*playerRevive);
    if (_pThirdPersonAction) _pThirdPersonAction->_IsDie = false;
    ResetTransientActions();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->RestoreUIAfterCutscene();
    RefreshHpText();
}

// Repeats the steps of Replay except the event, so the clock and the campfire, which get no
// notice, are set going by hand.
void pThirdPersonController::Revive() {
    StopDiePanel();
    if (playerElements) playerElements->SetInfor();
    if (_pThirdPersonAction) _pThirdPersonAction->_IsDie = false;
    ResetTransientActions();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->RestoreUIAfterCutscene();
    RefreshHpText();
    auto* hub = GameController::Instance();
    if (Hollowmere::TimeController* clock = hub ? hub->_timeController.get() : nullptr) {
        // The clock has a death flag of its own, separate from _IsDie, and it is cleared before
        // the time call.
        clock->playerDie = false;
        clock->PauseOrUnpauseTime(true);
    }
    // No revive record is raised, so the fire's burn paused at death is resumed here.
    if (CampfireScript* campfire = hub ? hub->Campfire() : nullptr) campfire->PauseOrResumeCampfireProgress(true);
}

}  // namespace Tarnwick
