/*
 * A clip with its playback speed and the transitions out of it; the order of those transitions
 * sets priority.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;  // checked in order
};

}  // namespace engine
