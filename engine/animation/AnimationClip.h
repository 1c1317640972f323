#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

// A clip as the state machine sees it: a length and the events on its timeline (no pose data).
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
