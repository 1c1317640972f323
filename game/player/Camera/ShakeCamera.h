#pragma once
// Jolts the camera rig's root for a short time on unscaled time. A shake started while one runs
// replaces it: the old one stops where it stands without its end callback.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Tarnwick {
class ShakeCamera : public engine::Component {
public:
    using Callback = std::function<void()>;

    // `start` runs at once; `end` after the base position is restored.
    virtual void StartShake(float duration, float magnitude, Callback start, Callback end);
    bool shaking() const { return cts.IsActive(); }

    // The running shake; killing it never completes it.
    engine::Tween cts;
};
}  // namespace Tarnwick
