#pragma once
#include <functional>

namespace engine {

// A callback at a time of a timeline, sent when playback passes it (not when the time is set).
struct SignalMarker {
    double time = 0;
    std::function<void()> callback;
};

}  // namespace engine
