#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// Keeps an object active within its clips, [start, end) in seconds, and inactive elsewhere.
// Camera switches of a cutscene are activation tracks over the camera objects.
struct ActivationTrack {
    enum class PostPlaybackState {
        LeaveAsIs,  // as the last evaluated time left it
        Active,
        Inactive,
        Revert,  // as it was when the director started playing
    };
    struct Clip {
        double start = 0;
        double end = 0;
    };
    Ref<GameObject> target;
    std::vector<Clip> clips;
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

    bool ActiveAt(double time) const {
        for (const Clip& c : clips)
            if (time >= c.start && time < c.end) return true;
        return false;
    }
};

}  // namespace engine
