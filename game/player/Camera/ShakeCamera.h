#pragma once
// The camera rig's shake. The hub starts it with callbacks for its start and its end; a shake
// started while one runs replaces it, so only the last one's end callback runs.
#include <functional>

#include "engine/core/Component.h"

namespace Tarnwick {
class ShakeCamera : public engine::Component {
public:
    using Callback = std::function<void()>;

    virtual void StartShake(float duration, float magnitude, Callback onStart, Callback onEnd) {
        lastDuration = duration;
        lastMagnitude = magnitude;
        pendingEnd = std::move(onEnd);
        if (onStart) onStart();
    }
    // Ends the running shake (the shake's own timing belongs to the camera work).
    void EndShake() {
        Callback end = std::move(pendingEnd);
        pendingEnd = nullptr;
        if (end) end();
    }

    float lastDuration = 0;
    float lastMagnitude = 0;
    Callback pendingEnd;
};
}  // namespace Tarnwick
