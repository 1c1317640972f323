#pragma once
// The fill ring of a reward stand. Not built yet: its listeners, the fill flag, the reset and the
// progress text the stands write.
#include <string>

#include "packages/core/Process/ProcessEvent.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

class ProgressReward : public Ostrel::Core::TickableBehaviour {
public:
    bool isFill = false;
    Ostrel::Core::ProcessEvent<> action;
    std::string infoReward;

    virtual void ResetProcess() { isFill = false; }
    virtual void SetTextInfoReward(int cur, int max) { infoReward = std::to_string(cur) + "/" + std::to_string(max); }
};
