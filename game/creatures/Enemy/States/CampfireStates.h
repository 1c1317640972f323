#pragma once
// The campfire-attack set that every cultist kind and the alien registers: walk to the fire,
// strike it, hold the dark camp against anyone who comes near, and run off at daybreak. Creating
// CultistMoveToCampFire also sets the agent up for good: no obstacle avoidance and an avoidance
// priority of 1 to 98.
#include <array>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

namespace engine {
class Collider;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine
class Enemy;

class CultistMoveToCampFire : public IState {
public:
    explicit CultistMoveToCampFire(Enemy* e);
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Enemy* enemy;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Transform> _campfire;
    engine::Vector3 _stopPos;
};

class CultistAtkCampFire : public IState {
public:
    explicit CultistAtkCampFire(Enemy* e) : enemy(e) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;
    Enemy* enemy;

private:
    void AttackPlayer(engine::Transform* player);
    void Attack();
};

class CultistAtkPlayerInCampFire : public IState {
public:
    explicit CultistAtkPlayerInCampFire(Enemy* e) : enemy(e) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;
    Enemy* enemy;
};

class CultistOccupy : public IState {
public:
    explicit CultistOccupy(Enemy* e) : enemy(e) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;
    void MoveTo(const engine::Vector3& point);
    // The nearest living "Player" or "AI" body within `range`, or none.
    engine::GameObject* FindTarget(float range);

    Enemy* enemy;
    engine::Vector3 _patrolPos;
    float _viewRange = 15;

private:
    std::array<engine::Collider*, 64> hits_{};
};

class CultistRetreat : public IState {
public:
    explicit CultistRetreat(Enemy* e) : enemy(e) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;
    void Escape();
    engine::Vector3 EscapePos() const;
    Enemy* enemy;
    bool StartEscape = false;
};

// Registers the five under their own classes.
void RegisterCampfireStates(Enemy& enemy);
