#pragma once
// The in-game clock. Start-up part only: starting the clock.
#include "engine/core/Component.h"

namespace Hollowmere {
class TimeController : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
    bool allowBossSpawn = false;
    void ChangeAllowBossSpawnStatus(bool newStatus) { allowBossSpawn = newStatus; }
};
}  // namespace Hollowmere
