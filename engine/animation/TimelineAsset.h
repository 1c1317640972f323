#pragma once
// An authored timeline, a plain record built in code (the scene builder binds its targets).
#include <vector>

#include "engine/animation/ActivationTrack.h"
#include "engine/animation/SignalMarker.h"
#include "engine/animation/TransformTrack.h"

namespace engine {

struct TimelineAsset {
    double fixedDuration = 0;  // 0: the end of the last clip, key or marker
    std::vector<ActivationTrack> activationTracks;
    std::vector<TransformTrack> transformTracks;
    std::vector<SignalMarker> markers;

    double duration() const;
};

}  // namespace engine
