#pragma once
// The Santa boss's chase: it follows the target only inside the snow land and waits there.
#include "game/creatures/Boss/States/BossChasingState.h"

// The design's `_SantaChasingState`.
class SantaChasingState final : public BossChasingState {
public:
    using BossChasingState::BossChasingState;

protected:
    void ChaseOutsideFire(IBossTarget& target) override;
};
