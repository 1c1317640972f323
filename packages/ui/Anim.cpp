/*
 * Answers questions about an Anim as a whole from its four parts: whether it runs, when it starts
 * and ends, and what its opposite is. Disabled parts do not affect the timings.
 */
#include "packages/ui/Anim.h"

#include <algorithm>

namespace Ostrel::UI {

bool Anim::Enabled() const { return move.enabled || rotate.enabled || scale.enabled || fade.enabled; }

float Anim::TotalDuration() const {
    if (!Enabled()) return 0.0f;
    float total = 0.0f;
    bool first = true;
    auto take = [&](bool on, float delay, float duration) {
        if (!on) return;
        const float end = delay + duration;
        // The first enabled part sets the total outright, so the starting 0 never competes. Ends
        // of 0.5 + 1 and 0 + 2 give 2.
        total = first ? end : std::max(total, end);
        first = false;
    };
    take(move.enabled, move.startDelay, move.duration);
    take(rotate.enabled, rotate.startDelay, rotate.duration);
    take(scale.enabled, scale.startDelay, scale.duration);
    take(fade.enabled, fade.startDelay, fade.duration);
    return total;
}

float Anim::StartDelay() const {
    if (!Enabled()) return 0.0f;
    // Keeps disabled parts from winning the minimum, provided enabled delays stay below it.
    constexpr float kDisabled = 10000.0f;
    return std::min({move.enabled ? move.startDelay : kDisabled, rotate.enabled ? rotate.startDelay : kDisabled,
                     scale.enabled ? scale.startDelay : kDisabled, fade.enabled ? fade.startDelay : kDisabled});
}

void Anim::UpdateValues(const Anim& other) { *this = other; }

Anim Anim::Reverse() const {
    Anim r;
    r.animationType = Reversed(animationType);
    r.move = move.Reverse();
    r.rotate = rotate.Reverse();
    r.scale = scale.Reverse();
    r.fade = fade.Reverse();
    return r;
}

}  // namespace Ostrel::UI
