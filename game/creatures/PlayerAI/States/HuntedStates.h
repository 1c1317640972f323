/*
 * Declares state objects driven through one interface: OnEnter sets a visit up, Execute advances
 * it and OnExit clears up. They keep a plain pointer to their bot, which therefore has to outlive
 * them. What must last from one call to the next, such as a target position, a timer or a progress
 * flag, sits in the state's own members and stays there after a visit until something resets it.
 */
#pragma once
// The hunted bot's states (run to the fire, wait there, flee while it is out) and the dormant
// ones nothing enters: fruit collecting, the animal hunt with its search, death and revive.
#include <array>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
class PlayerAI;
class Enemy;

class AIRunToCampFireState : public IState {
public:
    explicit AIRunToCampFireState(PlayerAI* ai);
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    PlayerAI* _ai;
    engine::Vector3 _stopPos;
    engine::Ref<engine::Transform> _campfire;
};

class AIIdleState : public IState {
public:
    explicit AIIdleState(PlayerAI* ai) : _ai(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override {}

    PlayerAI* _ai;
};

class RunAwayState : public IState {
public:
    static constexpr int kTries = 10;

    explicit RunAwayState(PlayerAI* ai) : AI(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    PlayerAI* AI;
    engine::Vector3 _targetPos;
    float _waitTimer = 0;
    float _waitDuration = 0;

private:
    void PickDestination();
};

class CollectFruitState : public IState {
public:
    static constexpr int maxTries = 5;

    explicit CollectFruitState(PlayerAI* ai) : AI(ai) {}
    void OnEnter() override;
    void Execute() override;
    // The member would otherwise still be true at the next visit and the first move would look
    // already made.
    void OnExit() override { _hasStartedMove = false; }

    PlayerAI* AI;
    bool _hasStartedMove = false;

private:
    void ChooseBush();
};

class SelectTargetState : public IState {
public:
    // Inside this class the constant hides the global class of the same name, which has to be
    // written ::Enemy here.
    static constexpr int Enemy = 256;

    explicit SelectTargetState(PlayerAI* ai) : _ai(ai) {}
    void OnEnter() override;
    void Execute() override {}
    void OnExit() override {}

    PlayerAI* _ai;
    float _scanRadius = 30;
    std::array<engine::Collider*, 20> _hitsBuffer{};
};

class HuntingState : public IState {
public:
    explicit HuntingState(PlayerAI* ai) : _ai(ai) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    PlayerAI* _ai;
    engine::Ref<::Enemy> _target;
    float _attackRange = 5;
    float _stopDistance = 2;
    float _attackCooldown = 1;
    float _lastAttackTime = 0;
    float _updatePathInterval = 2;
    // Far in the past, so a test of elapsed time against the interval passes the first time.
    float _lastPathUpdateTime = -1e9f;
};

class AIDieState : public IState {
public:
    explicit AIDieState(PlayerAI* ai) : ai(ai) {}
    void OnEnter() override;
    void Execute() override;
    // Cleared on leaving, so a later death starts with the revive still to be done.
    void OnExit() override { ReviveDone = false; }

    PlayerAI* ai;
    float timer = 0;
    float Duration = 5;
    bool ReviveDone = false;

private:
    void Revive();
};
