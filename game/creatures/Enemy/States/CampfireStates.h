#pragma once
// The campfire-attack set that every cultist kind and the alien registers. Their behaviour belongs
// to the cultist attacks on the fire; here they are registered so a switch to them always finds a
// state. Creating CultistMoveToCampFire already sets the agent up for good: no obstacle avoidance
// and an avoidance priority of 1 to 98.
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
class Enemy;

class CultistMoveToCampFire : public IState {
public:
    explicit CultistMoveToCampFire(Enemy* e);
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}

    Enemy* enemy;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Transform> _campfire;
    engine::Vector3 _stopPos;
};

class CultistAtkCampFire : public IState {
public:
    explicit CultistAtkCampFire(Enemy* e) : enemy(e) {}
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
    Enemy* enemy;
};

class CultistAtkPlayerInCampFire : public IState {
public:
    explicit CultistAtkPlayerInCampFire(Enemy* e) : enemy(e) {}
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
    Enemy* enemy;
};

class CultistOccupy : public IState {
public:
    explicit CultistOccupy(Enemy* e) : enemy(e) {}
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
    Enemy* enemy;
    engine::Vector3 _patrolPos;
    float _viewRange = 15;
};

class CultistRetreat : public IState {
public:
    explicit CultistRetreat(Enemy* e) : enemy(e) {}
    void OnEnter() override {}
    void Execute() override {}
    void OnExit() override {}
    Enemy* enemy;
    bool StartEscape = false;
};

// Registers the five under their own classes.
void RegisterCampfireStates(Enemy& enemy);
