#pragma once
// The in-game clock. Start-up part only: starting the clock.
#include "engine/core/Component.h"

namespace Hollowmere {
class TimeController : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;

    // The current day number (the stats' starvation report reads it).
    int day = 1;
    int GetDay() const { return day; }
};
}  // namespace Hollowmere
