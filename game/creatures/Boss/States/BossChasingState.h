#pragma once
// The wolf hunts its target: it bites in reach, waits at the snow land's border, and is scared
// off by the burning fire around a target inside it. Once stunned by the fire it only leaves.
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

class Boss_;
class IBossTarget;

class BossChasingState : public IState {
public:
    explicit BossChasingState(Boss_* b) : enemy(b) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Boss_* enemy;
    float _stuckTimer = 0;
    engine::Vector3 _lastPos;

protected:
    // The target is outside the burning fire's zone (or the fire is out).
    virtual void ChaseOutsideFire(IBossTarget& target);
};
