#pragma once
#include "packages/ui/AnimationType.h"
#include "packages/ui/Fade.h"
#include "packages/ui/Move.h"
#include "packages/ui/Rotate.h"
#include "packages/ui/Scale.h"

namespace Ostrel::UI {

// One animation of an element: up to four parts that play side by side, each with its own
// delay and duration.
struct Anim {
    AnimationType animationType = AnimationType::In;
    Move move;
    Rotate rotate;
    Scale scale;
    Fade fade;

    Anim() = default;
    explicit Anim(AnimationType type) : animationType(type), move(type), rotate(type), scale(type), fade(type) {}

    // At least one part is enabled.
    bool Enabled() const;
    // The latest end (delay + duration) over the enabled parts; 0 when none is.
    float TotalDuration() const;
    // The earliest delay over the enabled parts; 0 when none is.
    float StartDelay() const;

    Anim Copy() const { return *this; }
    void UpdateValues(const Anim& other);
    // A copy of the opposite type, parts included.
    Anim Reverse() const;
};

}  // namespace Ostrel::UI
