/*
 * Declares the state objects whose entry, tick and exit calls carry one bot through its work. As
 * an object outlives a visit, its members are of two kinds: values for one visit, such as stuck
 * timers and progress flags, which are reset on the way in or out, and times such as _nextChopTime
 * and _lastLootTime, which carry over so that swings and pick-ups keep their pace from one visit
 * to the next. The states hold no pointers to one another; data passes between them through the
 * bot.
 */
#pragma once
// The bot's ordinary life: the patrol state that decides, and the activities it decides on. Each
// is made once by its bot and reused on every visit.
#include <array>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/Item/FuelID.h"
#include "game/core/Item/WeaponID.h"
#include "game/creatures/IState/IState.h"

namespace engine {
class Collider;
class NavMeshAgent;
class Transform;
}  // namespace engine
class PlayerAI;

class AIPatrolState : public IState {
public:
    explicit AIPatrolState(PlayerAI* ai) : AI(ai) {}
    void OnEnter() override;
    void Execute() override {}
    void OnExit() override;

    PlayerAI* AI;
    float timer = 0;
    float Duration = 0;
};

class MoveToTreeState : public IState {
public:
    // Handed to the stuck check together with STUCK_DURATION, _lastPosition and _stuckTimer; when
    // that check reports true, the walk is given up.
    static constexpr float STUCK_THRESHOLD = 0.05f;
    static constexpr float STUCK_DURATION = 5.0f;
    static constexpr int maxTries = 5;
    static constexpr float kPriorityRadius = 60;
    static constexpr float kArrival = 3;

    explicit MoveToTreeState(PlayerAI* ai) : AI(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    PlayerAI* AI;
    bool _hasStartedMove = false;
    engine::Vector3 _lastPosition;
    float _stuckTimer = 0;

private:
    void ChooseTarget();
    void GiveUp();
    // True only while the bot goes over from the walk to the chop; it tells OnExit to leave the
    // tree reserved.
    bool toChop_ = false;
};

class ChopTreeState : public IState {
public:
    static constexpr float kCooldown = 6;

    explicit ChopTreeState(PlayerAI* ai) : AI(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    PlayerAI* AI;
    float _chopRate = 1;
    // A point in game time, not a countdown, so it needs no ticking while the bot does something
    // else.
    float _nextChopTime = 0;
    float _cooldownTimer = 0;
    bool _isChopDone = false;
};

class ScanItemState : public IState {
public:
    // Hides the class Item inside this state, which is why the scan writes ::Item for the
    // component.
    static constexpr int Item = 2048;
    // Size of the hit buffer, and so the most colliders one scan can take in.
    static constexpr std::size_t kMaxHits = 10;

    explicit ScanItemState(PlayerAI* ai) : _ai(ai) {}
    void OnEnter() override;
    void Execute() override {}
    void OnExit() override {}

    PlayerAI* _ai;
    float _scanRadius = 20;
    std::array<engine::Collider*, kMaxHits> _hitsBuffer{};
};

class MoveToLootState : public IState {
public:
    static constexpr float STUCK_THRESHOLD = 0.05f;
    static constexpr float STUCK_DURATION = 5.0f;
    static constexpr float kArrival = 2;

    explicit MoveToLootState(PlayerAI* ai) : _ai(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    PlayerAI* _ai;
    bool _hasStartedMove = false;
    engine::Vector3 _lastPosition;
    float _stuckTimer = 0;

private:
    void SelectTarget();
};

class LootItemState : public IState {
public:
    static constexpr float lootRadius = 5.0f;

    explicit LootItemState(PlayerAI* ai) : _ai(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    PlayerAI* _ai;
    float _lootCooldown = 1;
    // Far in the past, so the first pick-up does not wait for the cooldown.
    float _lastLootTime = -1e9f;

private:
    void SelectTarget();
    void PickUp();
};

class UpCampfireState : public IState {
public:
    explicit UpCampfireState(PlayerAI* ai);
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    // The fuel the feeding gives at campfire level `level` for a draw x in [0, 100].
    static FuelID FuelFor(int level, float x);

    PlayerAI* AI;
    engine::Ref<engine::Transform> _campfire;
    engine::Vector3 _stopPos;
    bool _reached = false;
    // Set when the feeding routine starts and cleared on entry; arrival starts no routine while it
    // is true.
    bool _isUpgrading = false;

private:
    engine::Routine Feed();
    void FeedOne();
};

class EquipWeaponState : public IState {
public:
    explicit EquipWeaponState(PlayerAI* ai) : AI(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override {}

    // The weapon the bot takes now: never one of lower rank than what it holds.
    WeaponID Choose() const;

    PlayerAI* AI;
    float _timer = 0;
    engine::Vector3 _targetPos;
    float _waitTimer = 0;
};

class WanderState : public IState {
public:
    explicit WanderState(PlayerAI* ai) : AI(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    PlayerAI* AI;
    float _wanderTime = 0;
    float _timer = 0;
    engine::Vector3 _targetPos;
    float _waitTimer = 0;
    // Zero or less means that no wait has been drawn for the current stop.
    float _waitDuration = 0;
    bool _hasStartedMove = false;

private:
    // False when it sent the bot back to patrol.
    bool PickDestination();
};
