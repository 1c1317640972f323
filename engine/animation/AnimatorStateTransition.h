#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// Taken when every condition holds and, with an exit time, once the source state's normalised
// time reached it. Triggers in the conditions are consumed when the transition is taken.
// A transition with neither conditions nor an exit time is never taken.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    float duration = 0;  // seconds the animator reports IsInTransition after taking it
};

}  // namespace engine
