#pragma once
// The player's HP, hunger and attack with their bonuses: the hunger clock the controller drives
// each frame, healing in the light of a fire, the bandage's instant heal and the level-up
// upgrades. The base values are saved as "st".
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tween.h"

namespace Tarnwick {

class PlayerElements : public engine::Component {
public:
    float _maxHp = 100;
    float _hp = 0;
    float maxHunger = 100;
    float _hungerPoint = 0;
    float _damage = 0;
    float AtkSpeed = 1;
    float _damageBonus = 0;
    float _hpBonus = 0;
    float _damageInterval = 1;
    float _hungryPointPerTick = 1;
    float _hpRegenInterval = 1;
    float _hpRegenAmountByPercent = 5;
    float _attackBonus_Pet = 0;
    float _attackBonus_Vehicle = 0;
    float _attackBonus_Outfit = 0;
    float _hpBonus_Pet = 0;
    float _hpBonus_Vehicle = 0;
    float _hpBonus_Outfit = 0;
    float Speed = 0;
    float _timer = 0;
    bool eating = false;
    bool firstTimeEnterCampfire = true;
    bool hungryWarningActivated = false;
    bool hungryBoosterIsActive = false;
    engine::Coroutine hpRegenCoroutine;
    engine::Tween _instantHealTween;
    engine::Tween _mealHpTween;  // raw meat's harm
    bool IsHealing = false;

    float MaxHP() const { return _maxHp + _hpBonus + _hpBonus_Pet + _hpBonus_Vehicle + _hpBonus_Outfit; }
    float ATK() const { return _damage + _damageBonus + _attackBonus_Pet + _attackBonus_Vehicle + _attackBonus_Outfit; }
    bool IsDead() const { return _hp <= 0 || _hungerPoint <= 0; }
    float HP() const { return _hp; }
    // Clamped to 0..MaxHP (a negative MaxHP clamps to 0).
    void SetHP(float value);
    float CurrentHp() const;
    float CurrentHunger() const;

    // "{0}/{1}": whole HP and MaxHP; also sets the info panel's HP bar and text.
    virtual const std::string& CurrentHPText();
    const std::string& CurrentHungerText() const;

    // Bonuses.
    virtual void EquipShield(float bonus);
    void ApplyHpBonus_Vehicle(float bonus);
    virtual void ApplyHpBonus_Outfit(float bonus);
    void AddHpBonus_Pet(float bonus);
    void SubtractHpBonus_Pet(float bonus);
    void AddAttackBonus_Pet(float bonus) { _attackBonus_Pet += bonus; }
    void SubtractAttackBonus_Pet(float bonus);
    void ApplyAttackBonus_Vehicle(float bonus) { _attackBonus_Vehicle = bonus; }
    void ApplyAttackBonus_Outfit(float bonus) { _attackBonus_Outfit = bonus; }
    void EquipWeapon(float bonus) { _damageBonus = bonus; }
    void ChangeSpeedAtk(float bonus) { AtkSpeed += bonus; }

    // Hunger.
    virtual void UpdateState();
    void HungerBooster(bool on) { _damageInterval = on ? 2.f : 1.f; }
    void AddHunger() { _hungerPoint += 50; }
    void ActivateHungryEffect();
    void StopHungryEffect();

    // Healing.
    void StartHpRegen();
    void StopHpRegen();
    void HealInstant(float amount, float duration);
    // Moves HP by `change` over `duration` on top of whatever else moves it meanwhile.
    engine::Tween TweenHpBy(float change, float duration, engine::Ease ease);
    // A death ends the heal and the meal's harm (and the heal's shield against hits).
    void StopHpTweens();

    // Saving and upgrades.
    virtual void SetInfor();
    void LoadProfile();
    void SaveProfile() const;
    void UpgradeHp(float amount);
    void UpgradeAtk(float amount);
    void UpgradeSpeed(float amount);
    void UpgradeHungerPoint(float amount);

private:
    // A text and the values it was made from: made again only when they change.
    struct ShownPair {
        std::string text;
        long long value = 0;
        float max = 0;
        bool made = false;
        const std::string& Show(long long v, float m);
    };
    ShownPair hpText_;
    mutable ShownPair hungerText_;

    void ReduceHungerPoint(float n);
    // Moves HP with a bonus change, capped at the new MaxHP; never from alive to 0 or below.
    void ShiftHp(float delta);
    engine::Routine HpRegenRoutine();
};

}  // namespace Tarnwick
