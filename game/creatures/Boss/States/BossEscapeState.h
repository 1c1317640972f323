#pragma once
// The boss runs away and goes back to its pool on arrival or after 10 s.
#include "engine/math/Vector3.h"
#include "game/creatures/IState/IState.h"

class Boss_;

class BossEscapeState : public IState {
public:
    explicit BossEscapeState(Boss_* b) : enemy(b) {}
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;

    Boss_* enemy;
    bool StartEscape = false;
    float _escapeStartTime = 0;
    float _escapeTimeout = 10;

    engine::Vector3 EscapePos() const;
};
