#pragma once
// Boosters; nothing of it runs at start-up.
#include "engine/core/Component.h"

namespace Hollowmere {
class BoosterManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
    // True while the extra-wood booster runs.
    bool extraWoodBoosterStatus = false;
};
}  // namespace Hollowmere
