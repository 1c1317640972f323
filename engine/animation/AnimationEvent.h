#pragma once
#include <string>

namespace engine {

// A named message an AnimationClip raises at `time` seconds into the clip, sent to every
// component of the animator's object (Component::OnMessage).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

}  // namespace engine
