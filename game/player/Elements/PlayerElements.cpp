/*
 * Holds the player's health and hunger and applies what changes them: bonuses, regeneration,
 * tweened heals, starvation and upgrades. Maximum HP is summed from the base and four bonuses on
 * demand, so a bonus field must be updated before HP is shifted against the new limit. UpdateState
 * runs the hunger clock, while a routine and tweens move HP over time. Base stats go through
 * StatProfile; current HP, current hunger and bonuses are not saved.
 */
#include "game/player/Elements/PlayerElements.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Elements/StatProfile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/tracking/TrackingManager.h"

namespace Tarnwick {
namespace {

InfoPanel* Info() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->infoPanel.get() : nullptr;
}

HungryWarningPanel* HungryWarning() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->hungryWarningPanel.get() : nullptr;
}

// Whole part of a value for the texts; fractions are dropped, not rounded.
long long Whole(float v) {
    // Non-finite values show as 0, and the clamp keeps the cast within the range of long long,
    // since an out-of-range cast is undefined.
    if (!std::isfinite(v)) return 0;
    return static_cast<long long>(std::trunc(std::clamp(v, -1e15f, 1e15f)));
}

// The running time controller is asked first, then the saved profile; with neither, the day is 1.
int CurrentDay() {
    if (GameController* hub = GameController::Instance(); hub && hub->_timeController)
        return hub->_timeController->GetDay();
    if (GameManager* gm = GameManager::Instance(); gm && gm->PlayerProfile()) return gm->PlayerProfile()->playerDay;
    return 1;
}

}  // namespace

// The upper bound is raised to at least 0 because std::clamp is undefined when its high bound is
// below its low one.
void PlayerElements::SetHP(float value) { _hp = std::clamp(value, 0.f, std::max(MaxHP(), 0.f)); }

float PlayerElements::CurrentHp() const {
    const float max = MaxHP();
    return max > 0 ? _hp / max : 0.f;
}

float PlayerElements::CurrentHunger() const { return maxHunger > 0 ? _hungerPoint / maxHunger : 0.f; }

const std::string& PlayerElements::ShownPair::Show(long long v, float m) {
    // Without the made flag, a first call with 0 and 0 would match the initial fields and return
    // the empty text.
    if (made && v == value && m == max) return text;
    fmt::memory_buffer out;  // on the stack: only a longer text than before takes the heap
    fmt::format_to(std::back_inserter(out), "{}/{}", v, m);
    text.assign(out.data(), out.size());
    value = v;
    max = m;
    made = true;
    return text;
}

const std::string& PlayerElements::CurrentHPText() {
    const std::string& text = hpText_.Show(Whole(_hp), MaxHP());
    if (InfoPanel* info = Info()) {
        info->hpBarFill = CurrentHp();
        if (info->HPBar) info->HPBar->SetFillAmount(info->hpBarFill);
        if (info->HP_text) info->HP_text->SetText(text);
    }
    return text;
}

const std::string& PlayerElements::CurrentHungerText() const { return hungerText_.Show(Whole(_hungerPoint), maxHunger); }

// Callers change the bonus first, so MaxHP here is already the new limit. With 30 HP, losing a
// bonus of 50 gives -20, which becomes 1, or MaxHP if that is smaller. HP already at 0 is not
// revived by this rule.
void PlayerElements::ShiftHp(float delta) {
    const float before = _hp;
    _hp += delta;
    if (_hp >= MaxHP()) _hp = MaxHP();
    // Taking a bonus away must not kill: nothing would notice the death until the next hit.
    if (before > 0 && _hp <= 0) _hp = std::min(1.f, std::max(MaxHP(), 0.f));
}

// The bonus replaces the old one, so only the difference moves HP: going from 20 to 50 adds 30.
// The vehicle and outfit bonuses work the same way, while pet bonuses accumulate.
void PlayerElements::EquipShield(float bonus) {
    const float old = _hpBonus;
    _hpBonus = bonus;
    ShiftHp(bonus - old);
    CurrentHPText();
}

void PlayerElements::ApplyHpBonus_Vehicle(float bonus) {
    const float old = _hpBonus_Vehicle;
    _hpBonus_Vehicle = bonus;
    ShiftHp(bonus - old);
}

void PlayerElements::ApplyHpBonus_Outfit(float bonus) {
    const float old = _hpBonus_Outfit;
    _hpBonus_Outfit = bonus;
    ShiftHp(bonus - old);
}

void PlayerElements::AddHpBonus_Pet(float bonus) {
    _hpBonus_Pet += bonus;
    ShiftHp(bonus);
}

void PlayerElements::SubtractHpBonus_Pet(float bonus) {
    _hpBonus_Pet -= bonus;
    // HP at or below the base maximum is left alone. With a base of 100, HP of 120 and a bonus of
    // 20, HP returns to 100.
    if (_hp > _maxHp) ShiftHp(-bonus);
}

void PlayerElements::SubtractAttackBonus_Pet(float bonus) { _attackBonus_Pet = std::max(0.f, _attackBonus_Pet - bonus); }

void PlayerElements::UpdateState() {
    // Eating pauses the clock but keeps the time already gathered.
    if (eating) return;
    _timer += engine::Time::deltaTime();
    // At most one tick is taken per call, and time beyond the interval is dropped. With the
    // default values, 100 hunger lasts roughly 100 seconds; HungerBooster doubles the interval and
    // so halves the drain.
    if (_timer >= _damageInterval) {
        _timer = 0;
        ReduceHungerPoint(_hungryPointPerTick);
    }
}

void PlayerElements::ReduceHungerPoint(float n) {
    // Once hunger is spent, later ticks stop here, so the death branch below is not repeated. The
    // bands are above 20, above 0 up to 20, and 0 or less: a tick from 21 to 20 starts the
    // warning.
    if (_hungerPoint <= 0) return;
    _hungerPoint -= n;
    InfoPanel* info = Info();
    if (_hungerPoint > 20) {
        if (hungryWarningActivated) StopHungryEffect();
        if (info) info->ChangeAdsHungerButtonStatus(false);
    } else if (_hungerPoint <= 0) {
        StopHungryEffect();
        pThirdPersonController* player = GetComponent<pThirdPersonController>();
        if (!player)
            if (GameController* hub = GameController::Instance()) player = hub->_pThirdPersonController.get();
        // A survivor already dead (a blow, raw meat) is not reported dead again.
        const bool killed = _hp > 0 && !(player && player->IsDead());
        if (player) player->Die();
        if (info) info->ChangeAdsHungerButtonStatus(false);
        if (killed)
            Ostrel::Tracking::TrackingManager::TrackEvent("player_die_hungry", "killed_by", "Hunger", "day_of_death",
                                                          std::to_string(CurrentDay()));
    } else {
        if (!hungryWarningActivated) ActivateHungryEffect();
        if (info) info->ChangeAdsHungerButtonStatus(true);
    }
    if (info) info->UpdateStateBar();
}

void PlayerElements::ActivateHungryEffect() {
    hungryWarningActivated = true;
    if (HungryWarningPanel* panel = HungryWarning()) panel->ShowHungryWarning(false);
}

void PlayerElements::StopHungryEffect() {
    hungryWarningActivated = false;
    if (HungryWarningPanel* panel = HungryWarning()) panel->StopHungryWarning(false);
}

void PlayerElements::StartHpRegen() {
    // The wait is made per routine here; the flag only records that the first start happened.
    firstTimeEnterCampfire = false;
    // A routine stops with its object's deactivation, so the stored handle alone says nothing.
    engine::Application* app = engine::Application::Current();
    // A second routine alongside the first would double the healing.
    if (hpRegenCoroutine && app && app->routines().IsRunning(hpRegenCoroutine)) return;
    hpRegenCoroutine = StartCoroutine(HpRegenRoutine());
}

void PlayerElements::StopHpRegen() {
    if (hpRegenCoroutine) StopCoroutine(hpRegenCoroutine);
    hpRegenCoroutine = {};
}

// Loops until StopHpRegen or the object's deactivation ends it, and waits a full second before the
// first heal.
engine::Routine PlayerElements::HpRegenRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds{1.f};
        if (_hp < MaxHP()) {
            // The percentage is taken of current HP plus the bonuses, not of MaxHP. With 50 HP,
            // bonuses of 20 and 5 percent, a step heals 3.5; SetHP caps the result.
            const float base = _hp + _hpBonus + _hpBonus_Pet + _hpBonus_Vehicle + _hpBonus_Outfit;
            SetHP(_hp + base * _hpRegenAmountByPercent / 100.f);
        }
        CurrentHPText();
    }
}

void PlayerElements::HealInstant(float amount, float duration) {
    if (_instantHealTween) _instantHealTween.Kill();
    _instantHealTween = {};
    if (_hp >= MaxHP()) return;
    IsHealing = true;
    // Only the missing part is tweened: at 90 of 100 HP, a heal of 30 becomes a change of 10.
    const float change = std::min(_hp + amount, MaxHP()) - _hp;
    _instantHealTween = TweenHpBy(change, duration, engine::Ease::OutQuad).OnComplete([this] {
        IsHealing = false;
        // MaxHP may have dropped while the heal ran, so the final value is bounded again.
        _hp = std::max(std::min(_hp, MaxHP()), 0.f);
        // The health bar shows the healed value, not the one before.
        CurrentHPText();
    });
}

engine::Tween PlayerElements::TweenHpBy(float change, float duration, engine::Ease ease) {
    // The path starts from `base`; what else moved HP since the last write shifts the base, so
    // the end is exactly the start plus the change plus those moves.
    struct Path {
        float base, last;
    };
    auto path = std::make_shared<Path>(Path{_hp, _hp});
    return engine::Tween::To<float>([] { return 0.f; },
                                    [this, path](float v) {
                                        // Say HP starts at 50 with a change of 20. At v = 10 it is
                                        // 60, then a hit takes 5. The next write moves the base to
                                        // 45, so the path ends at 65: 50 plus 20 minus 5.
                                        path->base += _hp - path->last;
                                        SetHP(path->base + v);
                                        // Reading HP back after SetHP records the clamped value,
                                        // so the clamp itself is not mistaken for an outside
                                        // change.
                                        path->last = _hp;
                                    },
                                    change, duration)
        .SetEase(ease)
        .SetTarget(this);
}

void PlayerElements::StopHpTweens() {
    if (_instantHealTween) _instantHealTween.Kill();
    if (_mealHpTween) _mealHpTween.Kill();
    _instantHealTween = {};
    _mealHpTween = {};
    IsHealing = false;
}

void PlayerElements::LoadProfile() {
    const StatProfile p = StatProfile::Load();
    _maxHp = p.hp;
    _damage = p.atk;
    Speed = p.speed;
    maxHunger = p.hunger;
}

void PlayerElements::SaveProfile() const { StatProfile(_damage, _maxHp, Speed, maxHunger).SaveCompact(); }

// The profile must be loaded first, since hunger and HP are then filled to the loaded maximums.
// MaxHP also counts bonuses that are already applied.
void PlayerElements::SetInfor() {
    LoadProfile();
    _hungerPoint = maxHunger;
    _hp = MaxHP();
    CurrentHPText();
}

// Raising both values keeps the missing amount the same: 70 of 100 with an upgrade of 10 becomes
// 80 of 110. Hunger upgrades follow the same rule.
void PlayerElements::UpgradeHp(float amount) {
    _maxHp += amount;
    _hp += amount;
    CurrentHPText();
    SaveProfile();
}

void PlayerElements::UpgradeAtk(float amount) {
    _damage += amount;
    SaveProfile();
}

void PlayerElements::UpgradeSpeed(float amount) {
    Speed += amount;
    SaveProfile();
}

void PlayerElements::UpgradeHungerPoint(float amount) {
    maxHunger += amount;
    _hungerPoint += amount;
    SaveProfile();
}

}  // namespace Tarnwick
