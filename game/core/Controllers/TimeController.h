#pragma once
// The in-game clock. Start-up part only: starting the clock.
#include "engine/core/Component.h"

namespace Hollowmere {
class TimeController : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;

    // Used by the player's revive; recorded until the clock exists.
    bool playerDie = false;
    virtual void PauseOrUnpauseTime(bool specifiedState) { clockIsActivated = specifiedState; }
    bool clockIsActivated = true;
};
}  // namespace Hollowmere
