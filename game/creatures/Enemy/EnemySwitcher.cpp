/*
 * Redirects the references through which Enemy reaches its bar, outline, animator and attack
 * range, so Enemy's code works the same with either set. At a spawn Enemy calls SwitchOnSpawn and
 * reads its table itself; on an event Switch does both.
 */
#include "game/creatures/Enemy/EnemySwitcher.h"

#include "engine/core/GameObject.h"
#include "game/creatures/Enemy/Enemy.h"
#include "packages/core/EventManager/EventManager.h"

void EnemySwitcher::Awake() {
    if (!CurrentEnemy) CurrentEnemy = GetComponent<Enemy>();
}

// Listening only while enabled leaves pooled bodies out; a change they miss is made up by
// SwitchOnSpawn.
void EnemySwitcher::OnEnable() {
    Ostrel::Core::EventManager::Instance().AddListener<ChangeNoelEvent>(this, &EnemySwitcher::Switch);
}

void EnemySwitcher::OnDisable() {
    Ostrel::Core::EventManager::Instance().RemoveListener<ChangeNoelEvent>(this, &EnemySwitcher::Switch);
}

void EnemySwitcher::SwitchOnSpawn(bool isNoel) {
    const SwitchEInfor& shown = isNoel ? OtherEnemy : OriginalEnemy;
    const SwitchEInfor& hidden = isNoel ? OriginalEnemy : OtherEnemy;
    SetUp(shown);
    if (hidden.Model) hidden.Model->SetActive(false);
    if (shown.Model) shown.Model->SetActive(true);
}

void EnemySwitcher::SetUp(const SwitchEInfor& info) {
    Enemy* e = CurrentEnemy.get();
    if (!e) return;
    e->stunEffect = info.StunEffect;
    e->HPBar = info.HpBar;
    e->HPBarParent = info.HpBarParent;
    e->Tick = info.Tick;
    e->atkRange = info.AtkRange;
    e->_outline = info.Outline_;
    e->animator = info.Animator_;
}

// References change first, then the stats are reloaded, which also refills health.
void EnemySwitcher::Switch(ChangeNoelEvent& e) {
    SwitchOnSpawn(e.isNoel);
    if (CurrentEnemy) CurrentEnemy->SetUpWhenSwitch();
}
